#pragma once
// Callbacks after a span of real time on the injected clock, for waits that neither the
// time scale nor a paused game may hold back. A callback runs on the main thread at the
// dispatch phase (phase 2) of the first frame at which the clock has reached its time,
// as work that a timer thread had posted would; in tests the virtual clock decides, so
// nothing sleeps.

#include <cstdint>
#include <functional>

class Object;

class RealtimeTimer {
public:
    using Id = uint64_t;  // 0 is never a timer

    // Safe from any thread. A negative or NaN delay counts as 0. A callback whose owner
    // has been destroyed by the time it is due is dropped.
    static Id Schedule(double seconds, std::function<void()> callback, const Object* owner = nullptr);
    // False when the timer has already run, was cancelled or never existed.
    static bool Cancel(Id id);
    static bool IsPending(Id id);
    static int PendingCount();

    // Engine side: runs the due callbacks, earliest first, those scheduled first among
    // equals. Callbacks scheduled while they run wait for the next frame.
    static void FireDue();
    static void Clear();
};
