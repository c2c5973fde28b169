#pragma once
// The game's sound service: effects by type, the player's vehicle sounds, and the
// music and effects switches on the mixer ("MusicFx", "SoundFx"). Created in the race
// scene and kept across scenes; a later copy destroys its own object. Everything is
// driven by calls; without a live service the static operations do nothing.

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/SoundEffects/SoundData.h"
#include "foundation/SoundEffects/SoundType.h"
#include "foundation/SoundEffects/VehicleSoundData.h"

class SoundManager : public Behaviour {
public:
    static Ref<SoundManager> Instance;

    // The sources' volumes at creation (kept for reference).
    float _musicVol = 0.0f;
    float _shiftingToVehicleAS_vol = 0.0f;
    float _vehicleRunningAS_vol = 0.0f;

    // Loops from creation.
    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> shiftingToVehicleAudioSource;
    Ref<AudioSource> vehicleRunningAudioSource;
    std::vector<SoundData> soundDatas;
    std::vector<::VehicleSoundData> vehicleSoundDatas;
    // Exposes "MusicFx" and "SoundFx"; also driven by the audio advertisements.
    AudioMixerRef audioMixer;

    // Plays the effect's source (a playing one is not restarted); StopSound stops it.
    // Nothing while sound is off or the splash shows; a type without a row or a source
    // is logged.
    static void PlaySound(SoundType soundType);
    static void StopSound(SoundType soundType);
    // The player's racer changed to this vehicle: its shifting sound plays once and its
    // running sound loops; once the level is passed both sources are cleared instead.
    void ShiftingToVehicle(VehicleType vehicleType);
    void StopVehicleSounds();
    // Stops both vehicle sources and takes their clips away.
    void ClearVehicleSounds();
    // The vehicle table's first row for the type; an empty row (no clips, volumes 0)
    // and an error when there is none.
    ::VehicleSoundData VehicleSoundData(VehicleType vehicleType) const;

    // True plays the running source while the player's racer is initialised; otherwise,
    // and for false, stops it.
    static void SetVehicleSounds(bool value);
    // "MusicFx" to 1 (true) or 0 (false).
    void SetEnableMusic(bool value);
    // "SoundFx" to 1 or 0: the mixer's whole effects group, not only the vehicle.
    void SetEnableVehicleSound(bool value);

protected:
    void Awake() override;

private:
    const SoundData* Row(SoundType soundType) const;
    void SetMixer(const char* parameter, bool on);
};
