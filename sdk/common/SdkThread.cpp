/*
 * Runs work on one long-lived worker thread while the caller blocks until it has finished. Jobs
 * pass through a queue in order, and each one signals its own caller when done.
 */
#include "sdk/common/SdkThread.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace sdk {

namespace {
class Worker {
public:
    Worker() : _thread([this] { Loop(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        _wake.notify_all();
        _thread.join();
    }
    void RunAndWait(const std::function<void()>& work) {
        std::mutex doneMutex;
        std::condition_variable doneCv;
        bool done = false;
        {
            std::lock_guard lock(_mutex);
            _queue.push_back([&] {
                // An exception leaving the job would end the program, so it is swallowed and the
                // caller is still woken.
                try {
                    work();
                } catch (...) {
                }
                std::lock_guard l(doneMutex);
                done = true;
                // Notified under the lock, so the waiter cannot return and destroy doneCv during
                // the call.
                doneCv.notify_all();
            });
        }
        _wake.notify_all();
        std::unique_lock l(doneMutex);
        doneCv.wait(l, [&] { return done; });
    }
    std::thread::id id() const { return _thread.get_id(); }

private:
    void Loop() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [this] { return _stop || !_queue.empty(); });
                // Jobs still queued at shutdown are run before the loop ends.
                if (_queue.empty()) return;
                job = std::move(_queue.front());
                _queue.pop_front();
            }
            job();
        }
    }
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _queue;
    bool _stop = false;
    // Declared last: the thread starts in the constructor and uses the members above at once.
    std::thread _thread;
};

Worker& W() {
    static Worker w;
    return w;
}
}  // namespace

void SdkThread::RunAndWait(const std::function<void()>& work) {
    if (!work) return;
    // Queuing from the worker itself would deadlock, as it would wait for a job only it can run.
    if (IsSdkThread()) {
        work();
        return;
    }
    W().RunAndWait(work);
}

bool SdkThread::IsSdkThread() {
    return std::this_thread::get_id() == W().id();
}

}  // namespace sdk
