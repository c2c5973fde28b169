#include "foundation/SoundEffects/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Debugger.h"
#include "race/Level/LevelManager.h"
#include "race/UI/UIManager.h"

Ref<SoundManager> SoundManager::Instance;

const char* ToString(SoundType type) {
    switch (type) {
        case SoundType::TapSound: return "TapSound";
        case SoundType::WinSound: return "WinSound";
        case SoundType::BalloonPop: return "BalloonPop";
        case SoundType::RockBreak: return "RockBreak";
        case SoundType::WoodBreak: return "WoodBreak";
        case SoundType::FireFighting: return "FireFighting";
        case SoundType::SmashCar: return "SmashCar";
        case SoundType::CashCollection: return "CashCollection";
    }
    return "Unknown";
}

void SoundManager::Awake() {
    if (Instance && Instance.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
}

const SoundData* SoundManager::Row(SoundType soundType) const {
    for (const SoundData& d : soundDatas)
        if (d.soundType == soundType) return &d;
    return nullptr;
}

void SoundManager::PlaySound(SoundType soundType) {
    if (!UIManager::SoundAllowed || UIManager::DisplayingSplashScreen || !Instance) return;
    const SoundData* row = Instance->Row(soundType);
    if (row && row->audioSource) {
        if (!row->audioSource->isPlaying()) row->audioSource->Play();
        return;
    }
    AddOns::Debugger::LogError(
        text::Format("SoundManager: SoundType {0} not found or audio source is not assigned.", ToString(soundType)));
}

void SoundManager::StopSound(SoundType soundType) {
    if (!UIManager::SoundAllowed || UIManager::DisplayingSplashScreen || !Instance) return;
    const SoundData* row = Instance->Row(soundType);
    if (row && row->audioSource) {
        row->audioSource->Stop();
        return;
    }
    AddOns::Debugger::LogError(
        text::Format("SoundManager: SoundType {0} not found or audio source is not assigned.", ToString(soundType)));
}

VehicleSoundData SoundManager::GetVehicleSoundData(VehicleType vehicleType) const {
    for (const VehicleSoundData& d : vehicleSoundDatas)
        if (d.vehicleType == vehicleType) return d;
    AddOns::Debugger::LogError(
        text::Format("No vehicle Sound Data was found against Vehicle Type : {0}", ToString(vehicleType)));
    VehicleSoundData empty;
    empty.vehicleType = vehicleType;
    return empty;
}

void SoundManager::ClearVehicleSounds() {
    for (const Ref<AudioSource>& s : {shiftingToVehicleAudioSource, vehicleRunningAudioSource}) {
        if (!s) continue;
        s->Stop();
        s->clip = nullptr;
    }
}

void SoundManager::ShiftingToVehicle(VehicleType vehicleType) {
    if (!UIManager::SoundAllowed) return;
    if (shiftingToVehicleAudioSource) shiftingToVehicleAudioSource->Stop();
    if (vehicleRunningAudioSource) vehicleRunningAudioSource->Stop();
    VehicleSoundData row = GetVehicleSoundData(vehicleType);
    if (LevelManager::instance && LevelManager::instance->currentLevelState == LevelState::Passed) {
        ClearVehicleSounds();
        return;
    }
    if (shiftingToVehicleAudioSource) {
        shiftingToVehicleAudioSource->clip = row.shiftingAudioClip;
        shiftingToVehicleAudioSource->volume = row.shiftingVolume;
        shiftingToVehicleAudioSource->loop = false;
        if (row.shiftingAudioClip) shiftingToVehicleAudioSource->Play();
    }
    if (vehicleRunningAudioSource) {
        vehicleRunningAudioSource->clip = row.runningAudioClip;
        vehicleRunningAudioSource->volume = row.runningVolume;
        vehicleRunningAudioSource->loop = true;
        if (row.runningAudioClip) vehicleRunningAudioSource->Play();
    }
}
