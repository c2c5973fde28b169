#pragma once
// Work handed to the main thread from any thread; it runs at the input-and-dispatch
// phase of the next frame, in the order it was posted.

#include <functional>

class MainThread {
public:
    static void Post(std::function<void()> work);
    static bool IsMainThread();
    // Engine side: runs what was posted before this call; later posts wait a frame.
    static void Drain();
    static void MarkCurrentThreadAsMain();
    static void Clear();
    static int PendingCount();
};
