#include "park/Animation/PropTimer.h"

#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

bool PropTimer::Timer() {
    if (!_isTimerStart) {
        _isTimerStart = true;
        _initialTimer = Time::time();
    }
    // Strictly past: a time-out of 0 is over once any time has gone by, not at its start.
    return Time::time() - _initialTimer > propTime.value();
}

float PropTimer::CurrentTimer() const {
    const float timeOut = propTime.value();
    if (timeOut == 0.0f) return 0.0f;
    return Mathf::Clamp01((Time::time() - _initialTimer) / timeOut);
}
