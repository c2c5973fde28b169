#pragma once
// A small time-out: started by its first Timer call, finished once propTime seconds of
// game time have passed since then. The time-out is a shared variable so that a tree's
// blackboard can drive it.

#include "engine/ai/SharedVariable.h"

struct PropTimer {
    SharedFloat propTime;

    // Starts the timer on the first call; true once propTime seconds have passed since.
    bool Timer();
    // The elapsed share of the time-out, 0..1; 0 when the time-out is 0.
    float CurrentTimer() const;
    void Reset() { _isTimerStart = false; }

    bool AnimationStart() const { return _isTimerStart; }
    void SetAnimationStart(bool value) { _isTimerStart = value; }

private:
    bool _isTimerStart = false;
    float _initialTimer = 0.0f;
};
