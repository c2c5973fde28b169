#pragma once
// Parallel batches over contiguous arrays. A batch runs one step per item on the engine's
// worker threads and returns once every step has run, so a frame never reads a result
// that is still being made. Items are handed out in slices; each item is touched by its
// own step only, so a batch gives the same bits on any number of workers as on one.
//
// The worker count is a setting: 0 (the default) uses one thread per hardware thread,
// 1 runs every batch on the calling thread, N uses the calling thread and N - 1 workers.

#include <type_traits>
#include <utility>

class Jobs {
public:
    static void SetWorkerCount(int count);
    // The setting as given (0 for the default).
    static int workerCountSetting();
    // The threads a batch may use, the calling one included.
    static int workerCount();

    // Runs body(begin, end) over slices of [0, count) of at most batchSize items (at least
    // 1) and returns when every slice has run. The body must not throw.
    template <class Body>
    static void ParallelFor(int count, int batchSize, Body&& body) {
        using B = std::remove_reference_t<Body>;
        Run(
            count, batchSize, [](void* context, int begin, int end) { (*static_cast<B*>(context))(begin, end); },
            const_cast<void*>(static_cast<const void*>(&body)));
    }

    // The job form: job.Execute(index) for every index of [0, count).
    template <class Job>
    static void ScheduleParallel(Job& job, int count, int batchSize) {
        ParallelFor(count, batchSize, [&job](int begin, int end) {
            for (int i = begin; i < end; ++i)
                job.Execute(i);
        });
    }

private:
    using RangeFunction = void (*)(void* context, int begin, int end);
    static void Run(int count, int batchSize, RangeFunction function, void* context);
};
