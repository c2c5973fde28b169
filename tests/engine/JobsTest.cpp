/*
 * Runs parallel loops with different worker counts, item counts and batch sizes, and checks
 * coverage, slice size and the threads used. The loop bodies report through atomics or under a
 * mutex where several threads may write, and the checks read the results after the parallel call
 * has returned. The worker count is a global setting, so each test sets the value it needs.
 */
#include "engine/jobs/Jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "tests/support/SceneFixture.h"

class ParallelBatches : public SceneFixture {};

TEST_F(ParallelBatches, EveryItemIsSteppedOnceWhateverTheSlicing) {
    struct Case {
        int workers, count, batch;
    };
    // Batch sizes of 0 and -5 must act as 1, a batch larger than the count is limited to the count
    // (7 items, batch 100: at most 7), and a count of 0 must run no item.
    for (const Case& c : {Case{1, 1000, 64}, Case{4, 1000, 64}, Case{4, 1000, 1}, Case{4, 7, 100}, Case{0, 5000, 0},
                          Case{3, 0, 8}, Case{2, 1, -5}}) {
        Jobs::SetWorkerCount(c.workers);
        std::vector<std::atomic<int>> hits(static_cast<size_t>(c.count));
        std::atomic<int> largest{0};
        Jobs::ParallelFor(c.count, c.batch, [&](int begin, int end) {
            int size = end - begin;
            int seen = largest.load();
            // Raises the shared maximum without a lock. A failed exchange reloads seen with the
            // current value, so the loop ends once this size is stored or another thread has
            // stored one at least as large.
            while (size > seen && !largest.compare_exchange_weak(seen, size)) {
            }
            for (int i = begin; i < end; ++i)
                hits[static_cast<size_t>(i)]++;
        });
        for (int i = 0; i < c.count; ++i)
            ASSERT_EQ(hits[static_cast<size_t>(i)].load(), 1) << c.workers << " " << c.count << " " << i;
        if (c.count > 0) {
            EXPECT_LE(largest.load(), std::min(std::max(c.batch, 1), c.count));
        }
    }
}

TEST_F(ParallelBatches, OneWorkerRunsOnTheCallingThreadAndMoreShareTheWork) {
    Jobs::SetWorkerCount(1);
    EXPECT_EQ(Jobs::workerCount(), 1);
    const auto caller = std::this_thread::get_id();
    // A plain bool is enough here because one worker runs the slices on this thread.
    bool elsewhere = false;
    Jobs::ParallelFor(10000, 16, [&](int, int) { elsewhere = elsewhere || std::this_thread::get_id() != caller; });
    EXPECT_FALSE(elsewhere);

    Jobs::SetWorkerCount(4);
    EXPECT_EQ(Jobs::workerCount(), 4);
    std::mutex m;
    std::set<std::thread::id> threads;
    std::atomic<int> running{0}, together{0};
    Jobs::ParallelFor(64, 1, [&](int, int) {
        int now = ++running;
        int best = together.load();
        while (now > best && !together.compare_exchange_weak(best, now)) {
        }
        // The pause keeps slices overlapping, so other workers have time to take some before the
        // first thread finishes all 64.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        {
            std::lock_guard<std::mutex> lock(m);
            threads.insert(std::this_thread::get_id());
        }
        --running;
    });
    EXPECT_GT(threads.size(), 1u);
    EXPECT_LE(together.load(), 4);
}

TEST_F(ParallelBatches, TheSettingFallsBackToTheHardwareAndResetsBetweenRuns) {
    Jobs::SetWorkerCount(-3);
    // A negative count is stored as 0, the setting for which the hardware decides, while the
    // effective count stays at least 1.
    EXPECT_EQ(Jobs::workerCountSetting(), 0);
    EXPECT_GE(Jobs::workerCount(), 1);
    Jobs::SetWorkerCount(3);
    ResetEngine();
    EXPECT_EQ(Jobs::workerCountSetting(), 0);
}

TEST_F(ParallelBatches, TheJobFormExecutesEachIndex) {
    struct Square {
        int* out;
        void Execute(int i) { out[i] = i * i; }
    };
    Jobs::SetWorkerCount(4);
    std::vector<int> out(300, -1);
    Square job{out.data()};
    // 300 is not a multiple of 7: 42 batches cover 294 indices, and the last 6 must be executed as
    // well. The -1 fill would reveal a skipped index.
    Jobs::ScheduleParallel(job, 300, 7);
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(out[static_cast<size_t>(i)], i * i);
}
