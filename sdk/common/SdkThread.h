#pragma once
// The thread on which a stand-in SDK raises the callbacks that the real SDK raises on a
// thread of its own. The caller waits until the work has run, so the order of events
// stays deterministic while the handlers really run off the main thread.

#include <functional>

namespace sdk {

class SdkThread {
public:
    static void RunAndWait(const std::function<void()>& work);
    static bool IsSdkThread();
};

}  // namespace sdk
