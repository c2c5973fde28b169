#pragma once
// The game's sound service: effects by type, the player's vehicle sounds, and the
// music and effects switches on the mixer ("MusicFx", "SoundFx"). Kept across scenes.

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

    Ref<AudioSource> musicAudioSource;
    Ref<AudioSource> shiftingToVehicleAudioSource;
    Ref<AudioSource> vehicleRunningAudioSource;
    std::vector<SoundData> soundDatas;
    std::vector<VehicleSoundData> vehicleSoundDatas;
    // Exposes "MusicFx" and "SoundFx"; also driven by the audio advertisements.
    AudioMixerRef audioMixer;

    // Plays (or, for StopSound, stops) the effect's source; nothing while sound is off or
    // the splash shows. A type without a row or source is logged. Without a sound
    // service in the scene they do nothing.
    static void PlaySound(SoundType soundType);
    static void StopSound(SoundType soundType);
    // The player's racer changed to this vehicle: its shifting sound plays once and its
    // running sound loops (nothing once the level is passed).
    void ShiftingToVehicle(VehicleType vehicleType);
    void ClearVehicleSounds();
    // The vehicle table's row for the type; an empty row (and an error) when there is none.
    VehicleSoundData GetVehicleSoundData(VehicleType vehicleType) const;

protected:
    void Awake() override;

private:
    const SoundData* Row(SoundType soundType) const;
};
