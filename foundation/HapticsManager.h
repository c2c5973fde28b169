#pragma once
// The haptics service: the three vibration strengths, the vibration switch, and a short
// pause after each short vibration so they do not pile up. Kept across scenes.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/HapticsType.h"

class HapticsManager : public Behaviour {
public:
    static Ref<HapticsManager> inst;

    float continuesHapticsDelay = 0.2f;

    // intensity: the length in milliseconds of a Short vibration (ignored by the others).
    static void PlayHaptics(HapticsType hapticsType, int64_t intensity);
    void DelayHaptics();

    HapticsManager();

protected:
    void Awake() override;

private:
    bool _hapticsDelayed = false;
};
