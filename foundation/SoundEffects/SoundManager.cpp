/*
 * Plays sounds on the audio sources assigned to the service, looking up rows by effect type or
 * vehicle type. Effects go through static calls that first check the sound switch, the splash and
 * the live instance. Vehicle sounds swap clips on two shared sources, one for the shift and one
 * for the running loop, and consult the race view for the level state and the player's racer. The
 * mixer switches set exposed parameters and do not depend on those checks.
 */
#include "foundation/SoundEffects/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/ModeState.h"

Ref<SoundManager> SoundManager::Instance;

const char* ToString(SoundType type) {
    switch (type) {
        case SoundType::TapSound:
            return "TapSound";
        case SoundType::WinSound:
            return "WinSound";
        case SoundType::BalloonPop:
            return "BalloonPop";
        case SoundType::RockBreak:
            return "RockBreak";
        case SoundType::WoodBreak:
            return "WoodBreak";
        case SoundType::FireFighting:
            return "FireFighting";
        case SoundType::SmashCar:
            return "SmashCar";
        case SoundType::CashCollection:
            return "CashCollection";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when a new member is left out.
    return "Unknown";
}

void SoundManager::Awake() {
    // The first copy becomes the instance and is kept; a later one removes its own object and
    // leaves Instance untouched.
    if (!Instance) {
        Instance = this;
        DontDestroyOnLoad(gameObject());
    } else if (Instance.Get() != this) {
        Object::Destroy(gameObject());
    }
    if (musicAudioSource) _musicVol = musicAudioSource->volume;
    if (shiftingToVehicleAudioSource) _shiftingToVehicleAS_vol = shiftingToVehicleAudioSource->volume;
    if (vehicleRunningAudioSource) _vehicleRunningAS_vol = vehicleRunningAudioSource->volume;
    if (musicAudioSource) musicAudioSource->loop = true;
}

const SoundData* SoundManager::Row(SoundType soundType) const {
    // The first matching row wins, so a duplicate type further down the table is never used.
    for (const SoundData& d : soundDatas)
        if (d.soundType == soundType) return &d;
    return nullptr;
}

namespace {
void LogMissingEffect(SoundType soundType) {
    AddOns::Debugger::LogError(
        text::Format("SoundManager: SoundType {0} not found or audio source is not assigned.", ToString(soundType)));
}
}  // namespace

void SoundManager::PlaySound(SoundType soundType) {
    if (!ModeState::soundAllowed || ModeState::displayingSplashScreen || !Instance) return;
    const SoundData* row = Instance->Row(soundType);
    // A missing row and a row without a source end in the same log entry.
    if (!row || !row->audioSource) return LogMissingEffect(soundType);
    if (!row->audioSource->isPlaying()) row->audioSource->Play();
}

void SoundManager::StopSound(SoundType soundType) {
    if (!ModeState::soundAllowed || ModeState::displayingSplashScreen || !Instance) return;
    const SoundData* row = Instance->Row(soundType);
    if (!row || !row->audioSource) return LogMissingEffect(soundType);
    row->audioSource->Stop();
}

// The method shares its name with the struct, so inside the class the type has to be written
// ::VehicleSoundData.
VehicleSoundData SoundManager::VehicleSoundData(VehicleType vehicleType) const {
    for (const ::VehicleSoundData& d : vehicleSoundDatas)
        if (d.vehicleType == vehicleType) return d;
    AddOns::Debugger::LogError(
        text::Format("No vehicle Sound Data was found against Vehicle Type : {0}", ToString(vehicleType)));
    ::VehicleSoundData empty;
    // The requested type is kept so the row still names its vehicle; its clips stay empty, which
    // makes ShiftingToVehicle play nothing.
    empty.vehicleType = vehicleType;
    return empty;
}

void SoundManager::StopVehicleSounds() {
    if (shiftingToVehicleAudioSource) shiftingToVehicleAudioSource->Stop();
    if (vehicleRunningAudioSource) vehicleRunningAudioSource->Stop();
}

void SoundManager::ClearVehicleSounds() {
    for (const Ref<AudioSource>& s : {shiftingToVehicleAudioSource, vehicleRunningAudioSource}) {
        if (!s) continue;
        s->Stop();
        s->clip = nullptr;
    }
}

void SoundManager::ShiftingToVehicle(VehicleType vehicleType) {
    if (!ModeState::soundAllowed) return;
    // Stopped before the clips are replaced, so the former vehicle's loop does not run on when the
    // new row has no running clip.
    StopVehicleSounds();
    ::VehicleSoundData row = VehicleSoundData(vehicleType);
    if (RaceView().CurrentLevelState() == LevelState::Passed) {
        ClearVehicleSounds();
        return;
    }
    if (shiftingToVehicleAudioSource) {
        shiftingToVehicleAudioSource->clip = row.shiftingAudioClip;
        shiftingToVehicleAudioSource->volume = row.shiftingVolume;
        shiftingToVehicleAudioSource->loop = false;
        // An empty clip is still assigned above, so the former vehicle's clip is dropped even when
        // nothing plays.
        if (row.shiftingAudioClip) shiftingToVehicleAudioSource->Play();
    }
    if (vehicleRunningAudioSource) {
        vehicleRunningAudioSource->clip = row.runningAudioClip;
        vehicleRunningAudioSource->volume = row.runningVolume;
        vehicleRunningAudioSource->loop = true;
        if (row.runningAudioClip) vehicleRunningAudioSource->Play();
    }
}

void SoundManager::SetVehicleSounds(bool value) {
    if (!Instance || !Instance->vehicleRunningAudioSource) return;
    AudioSource& running = *Instance->vehicleRunningAudioSource;
    // Only the running source is touched; it plays whatever clip ShiftingToVehicle left in it.
    if (value && RaceView().PlayerRacerInitialized())
        running.Play();
    else
        running.Stop();
}

void SoundManager::SetMixer(const char* parameter, bool on) {
    if (!audioMixer) return;
    if (!audioMixer->SetFloat(parameter, on ? 1.0f : 0.0f))
        AddOns::Debugger::LogError(text::Format("SoundManager: the mixer does not expose {0}.", parameter));
}

void SoundManager::SetEnableMusic(bool value) {
    SetMixer("MusicFx", value);
}
void SoundManager::SetEnableVehicleSound(bool value) {
    SetMixer("SoundFx", value);
}
