/*
 * Turns haptic requests into Android vibrations through one instance kept across scenes. A Short
 * vibration clears a ready flag and schedules DelayHaptics to set it again; until then Short,
 * Medium and Heavy requests are dropped.
 */
#include "foundation/HapticsManager.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AndroidHapticManagerNew.h"
#include "foundation/ModeState.h"

Ref<HapticsManager> HapticsManager::inst;

HapticsManager::HapticsManager() {
    // The name must match the one PlayHaptics passes to Invoke, or the flag would not come back.
    RegisterInvokable("DelayHaptics", [this] { DelayHaptics(); });
}

void HapticsManager::Awake() {
    if (inst && inst.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    inst = this;
    DontDestroyOnLoad(gameObject());
    _hapticsDelayed = true;
}

void HapticsManager::DelayHaptics() {
    _hapticsDelayed = true;
}

void HapticsManager::PlayHaptics(HapticsType hapticsType, int64_t intensity) {
    if (!ModeState::hapticsAllowed) return;
    HapticsManager* self = inst.Get();
    if (!self) {
        AddOns::Debugger::LogError("Haptics Instance is null !");
        return;
    }
    switch (hapticsType) {
        case HapticsType::Short:
            // True means ready: with a 0.2 s delay, a Short at 0 s vibrates and one at 0.1 s is
            // dropped.
            if (!self->_hapticsDelayed) return;
            self->_hapticsDelayed = false;
            self->Invoke("DelayHaptics", self->continuesHapticsDelay);
            AndroidHapticManagerNew::Vibrate(intensity, -1, false);
            return;
        case HapticsType::Medium:
            // Medium and Heavy respect the pause but do not start one.
            if (self->_hapticsDelayed) AndroidHapticManagerNew::Vibrate(50, -1, false);
            return;
        case HapticsType::Heavy:
            if (self->_hapticsDelayed) AndroidHapticManagerNew::Vibrate(60, -1, false);
            return;
        default:
            throw ArgumentOutOfRangeException("hapticsType");
    }
}
