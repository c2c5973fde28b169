// The worker pool is a oneTBB arena sized by the worker-count setting; a batch is one
// parallel loop inside it. The arena is made on the first parallel batch and again after
// the setting changes.
//
// Under ThreadSanitizer the batch runs on plain threads instead: the packaged oneTBB is not
// built for it, so the sanitizer cannot see its hand-offs and would report every batch.
// The threads share the slices the same way, so what the sanitizer checks is the steps'
// own access to their items.

#include "engine/jobs/Jobs.h"

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/StaticReset.h"

namespace {
struct Pool {
    int setting = 0;
    std::unique_ptr<tbb::task_arena> arena;
};
Pool& P() {
    static Pool pool;
    return pool;
}
StaticReset resetJobs([] {
    P().setting = 0;
    P().arena.reset();
});

int Effective(int setting) {
    return setting > 0 ? setting : std::max(1, tbb::this_task_arena::max_concurrency());
}
}  // namespace

void Jobs::SetWorkerCount(int count) {
    count = std::max(count, 0);
    if (count == P().setting) return;
    P().setting = count;
    P().arena.reset();
}

int Jobs::workerCountSetting() {
    return P().setting;
}

int Jobs::workerCount() {
    return P().arena ? P().arena->max_concurrency() : Effective(P().setting);
}

void Jobs::Run(int count, int batchSize, RangeFunction function, void* context) {
    if (count <= 0) return;
    batchSize = std::max(batchSize, 1);
    if (count <= batchSize || Effective(P().setting) == 1) {
        for (int begin = 0; begin < count; begin += batchSize)
            function(context, begin, count - begin > batchSize ? begin + batchSize : count);
        return;
    }
#if defined(__SANITIZE_THREAD__)
    std::atomic<int> next{0};
    auto share = [&] {
        for (int begin; (begin = next.fetch_add(batchSize)) < count;)
            function(context, begin, std::min(begin + batchSize, count));
    };
    std::vector<std::thread> helpers;
    for (int i = 1; i < Effective(P().setting); ++i)
        helpers.emplace_back(share);
    share();
    for (std::thread& t : helpers)
        t.join();
    return;
#endif
    Pool& p = P();
    if (!p.arena) p.arena = std::make_unique<tbb::task_arena>(Effective(p.setting));
    p.arena->execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<int>(0, count, static_cast<size_t>(batchSize)),
            [&](const tbb::blocked_range<int>& r) { function(context, r.begin(), r.end()); },
            tbb::simple_partitioner());
    });
}
