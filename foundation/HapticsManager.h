#pragma once
// Turns the game's three vibration strengths into one-shot vibrations, obeys the
// vibration setting, and keeps short vibrations from piling up (a short one silences
// the next 0.2 s). Kept across scene loads.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/HapticsType.h"

class HapticsManager : public Behaviour {
public:
    static Ref<HapticsManager> inst;

    // Pause after a short vibration, in seconds of game time.
    float continuesHapticsDelay = 0.2f;

    // intensity: the length in milliseconds of a Short vibration (ignored for the others).
    static void PlayHaptics(HapticsType hapticsType, int64_t intensity);
    // Ends the short-vibration pause (scheduled by name).
    void DelayHaptics();

    bool hapticsDelayed() const { return _hapticsDelayed; }

    HapticsManager();

protected:
    void Awake() override;

private:
    bool _hapticsDelayed = false;
};
