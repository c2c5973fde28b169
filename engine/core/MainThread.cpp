/*
 * Collects work under a mutex and runs it in posting order when Engine::RunFrame calls Drain.
 */
#include "engine/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/World.h"

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    // Until MarkCurrentThreadAsMain runs, this is whichever thread first reached Q().
    std::thread::id mainThread = std::this_thread::get_id();
};
Queue& Q() {
    static Queue q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(Q().mutex);
    Q().work.push_back(std::move(work));
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == Q().mainThread;
}

void MainThread::MarkCurrentThreadAsMain() {
    std::lock_guard lock(Q().mutex);
    Q().mainThread = std::this_thread::get_id();
}

void MainThread::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(Q().mutex);
        // Swapping the batch out lets the work run without the lock. Work that calls Post would
        // otherwise lock a mutex its own thread holds; instead, what it posts waits for the next
        // Drain.
        batch.swap(Q().work);
    }
    for (auto& fn : batch)
        World::Get().SafeCall(nullptr, "main-thread work", fn);
}

void MainThread::Clear() {
    std::lock_guard lock(Q().mutex);
    Q().work.clear();
}

int MainThread::PendingCount() {
    std::lock_guard lock(Q().mutex);
    return static_cast<int>(Q().work.size());
}
