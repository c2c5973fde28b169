/*
 * Holds one shared TimeState behind the static readers. Inside a fixed step both deltas and time()
 * answer with fixed-step values, so the same code works in either update, and timeSinceLevelLoad
 * follows because it is derived from timeAsDouble. The real-time readers ask the clock directly.
 */
#include "engine/time/Time.h"

#include "engine/log/Debug.h"
#include "engine/time/Clock.h"

namespace engine::detail {
TimeState& Times() {
    static TimeState s;
    return s;
}
void ResetTime(const IClock* clock) {
    TimeState& t = Times();
    // Everything returns to its default, time scale and fixed step included, and the clock's
    // present reading becomes the zero of real time.
    t = TimeState{};
    t.clock = clock;
    t.realtimeOrigin = clock ? clock->Now() : 0.0;
}
}  // namespace engine::detail

using engine::detail::Times;

float Time::deltaTime() {
    return Times().inFixedStep ? Times().fixedDeltaTime : Times().deltaTime;
}
float Time::unscaledDeltaTime() {
    return Times().inFixedStep ? Times().fixedDeltaTime : Times().unscaledDeltaTime;
}
float Time::time() {
    return static_cast<float>(timeAsDouble());
}
double Time::timeAsDouble() {
    return Times().inFixedStep ? Times().fixedTime : Times().time;
}
float Time::unscaledTime() {
    return static_cast<float>(Times().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(Times().fixedTime);
}
float Time::fixedDeltaTime() {
    return Times().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float seconds) {
    // The comparison is negated so that NaN is refused too.
    if (!(seconds > 0.0001f)) {
        Debug::LogError("Time.fixedDeltaTime must be above 0.0001; keeping " + std::to_string(Times().fixedDeltaTime));
        return;
    }
    Times().fixedDeltaTime = seconds;
}

double Time::realtimeSinceStartupAsDouble() {
    const IClock* c = Times().clock;
    return c ? c->Now() - Times().realtimeOrigin : 0.0;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(realtimeSinceStartupAsDouble());
}
float Time::timeSinceLevelLoad() {
    return static_cast<float>(timeAsDouble() - Times().levelLoadTime);
}
float Time::timeScale() {
    return Times().timeScale;
}

void Time::SetTimeScale(float scale) {
    // NaN fails the first test and is refused; 0 and 100 are both accepted.
    if (!(scale >= 0.0f) || scale > 100.0f) {
        Debug::LogError("Time.timeScale must be between 0 and 100");
        return;
    }
    Times().timeScale = scale;
}

int Time::frameCount() {
    return Times().frameCount;
}
float Time::maximumDeltaTime() {
    return Times().maximumDeltaTime;
}
bool Time::inFixedTimeStep() {
    return Times().inFixedStep;
}

const IClock& Time::clock() {
    // With no clock set, callers still get an object to refer to, one that reads 0.
    static VirtualClock fallback;
    return Times().clock ? *Times().clock : fallback;
}
