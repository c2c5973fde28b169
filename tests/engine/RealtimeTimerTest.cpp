// Real-time timers: due by the injected clock, run at the dispatch phase, dropped with
// their owner.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

class RealtimeTimerTest : public SceneFixture {};

// Records the frame phases it sees, to place a timer's callback among them.
class PhaseRecorder : public Behaviour {
public:
    std::vector<std::string>* trace = nullptr;

protected:
    void FixedUpdate() override { trace->push_back("FixedUpdate " + std::to_string(Time::frameCount())); }
    void Update() override { trace->push_back("Update " + std::to_string(Time::frameCount())); }
};

TEST_F(RealtimeTimerTest, FiresOnTheFrameWhoseClockReachesItsTime) {
    int fired = 0;
    int firedAtFrame = 0;
    RealtimeTimer::Schedule(3.0, [&] {
        ++fired;
        firedAtFrame = Time::frameCount();
    });
    // At 0.02 s a frame, 3.0 s is reached on frame 150, so 149 frames must leave the timer
    // waiting.
    StepFrames(149);
    EXPECT_EQ(fired, 0);
    StepFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedAtFrame, 150);
    StepFrames(10);
    EXPECT_EQ(fired, 1) << "a timer runs once";
}

TEST_F(RealtimeTimerTest, NeitherTimeScaleNorPauseHoldsItBack) {
    Time::SetTimeScale(0.0f);
    bool fired = false;
    RealtimeTimer::Schedule(1.0, [&] { fired = true; });
    Application::SetPaused(true);
    // 50 frames of 0.02 s make up the full second on the real clock, while scaled time stays at
    // zero.
    StepFrames(50);
    EXPECT_TRUE(fired);
    EXPECT_FLOAT_EQ(Time::time(), 0.0f) << "game time stood still meanwhile";
}

TEST_F(RealtimeTimerTest, RunsAtTheDispatchPhaseBeforeUpdate) {
    std::vector<std::string> trace;
    auto* recorder = GameObject::Create("Recorder")->AddComponent<PhaseRecorder>();
    recorder->trace = &trace;
    // Gets the recorder's first frame out of the way; after the clear the trace holds frame 2
    // alone.
    StepFrames(1);
    trace.clear();
    // With no delay the timer is due at the very next dispatch, which falls between FixedUpdate
    // and Update of that frame.
    RealtimeTimer::Schedule(0.0, [&] { trace.push_back("timer " + std::to_string(Time::frameCount())); });
    StepFrames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"FixedUpdate 2", "timer 2", "Update 2"}));
}

TEST_F(RealtimeTimerTest, EarliestFirstThenInScheduleOrder) {
    std::vector<std::string> order;
    RealtimeTimer::Schedule(0.5, [&] { order.push_back("late"); });
    RealtimeTimer::Schedule(0.1, [&] { order.push_back("early a"); });
    RealtimeTimer::Schedule(0.1, [&] { order.push_back("early b"); });
    // The first long frame ends at 0.33 s and makes both early timers due together, so their order
    // rests on the tie rule; the second ends at 0.67 s and releases the last one, which was
    // scheduled first.
    Engine::StepFrame(1.0f / 3.0f);
    Engine::StepFrame(1.0f / 3.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"early a", "early b", "late"}));
}

TEST_F(RealtimeTimerTest, CancelledTimersNeverRun) {
    bool fired = false;
    RealtimeTimer::Id id = RealtimeTimer::Schedule(0.1, [&] { fired = true; });
    EXPECT_TRUE(RealtimeTimer::IsPending(id));
    EXPECT_TRUE(RealtimeTimer::Cancel(id));
    EXPECT_FALSE(RealtimeTimer::IsPending(id));
    // The id is no longer pending, so a second cancel reports false.
    EXPECT_FALSE(RealtimeTimer::Cancel(id));
    StepFrames(20);
    EXPECT_FALSE(fired);
    EXPECT_EQ(RealtimeTimer::PendingCount(), 0);
}

TEST_F(RealtimeTimerTest, AnEarlierCallbackMayCancelALaterOneDueInTheSameFrame) {
    bool laterRan = false;
    // Declared ahead of both timers because the first callback captures it by reference and reads
    // the id that is assigned only after that callback was scheduled.
    RealtimeTimer::Id later = 0;
    RealtimeTimer::Schedule(0.01, [&] { RealtimeTimer::Cancel(later); });
    later = RealtimeTimer::Schedule(0.02, [&] { laterRan = true; });
    StepFrames(2);
    EXPECT_FALSE(laterRan);
}

TEST_F(RealtimeTimerTest, ATimerScheduledByACallbackWaitsForTheNextFrame) {
    std::vector<int> frames;
    RealtimeTimer::Schedule(0.0, [&] {
        frames.push_back(Time::frameCount());
        // Already due when it is scheduled, yet it must not join the dispatch that is running;
        // otherwise a callback that reschedules itself with no delay would never let the frame
        // finish. The third frame would expose a repeated run.
        RealtimeTimer::Schedule(0.0, [&] { frames.push_back(Time::frameCount()); });
    });
    StepFrames(3);
    EXPECT_EQ(frames, (std::vector<int>{1, 2}));
}

TEST_F(RealtimeTimerTest, DroppedOnceItsOwnerIsDestroyed) {
    auto* kept = GameObject::Create("Kept")->AddComponent<PhaseRecorder>();
    auto* gone = GameObject::Create("Gone")->AddComponent<PhaseRecorder>();
    std::vector<std::string> trace;
    kept->trace = gone->trace = &trace;
    bool keptFired = false, goneFired = false;
    // The last argument is the owner whose destruction drops the timer.
    RealtimeTimer::Schedule(
        0.5, [&] { keptFired = true; }, kept);
    RealtimeTimer::Schedule(
        0.5, [&] { goneFired = true; }, gone);
    Object::Destroy(gone->gameObject());
    // 30 frames are 0.6 s, past the 0.5 s both timers wait for, so the missing callback is due to
    // the destroyed owner and not to a short run.
    StepFrames(30);
    EXPECT_TRUE(keptFired);
    EXPECT_FALSE(goneFired);
    // The dropped timer must also leave the queue, not merely be skipped.
    EXPECT_EQ(RealtimeTimer::PendingCount(), 0);
}

TEST_F(RealtimeTimerTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    bool secondRan = false;
    // Scheduled first with an equal due time, so the throw happens before the second callback has
    // had its turn.
    RealtimeTimer::Schedule(0.0, [] { throw std::runtime_error("boom"); });
    RealtimeTimer::Schedule(0.0, [&] { secondRan = true; });
    StepFrames(1);
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.Contains(LogType::Error, "boom"));
}

TEST_F(RealtimeTimerTest, ScheduledFromAnotherThreadRunsOnTheMainThread) {
    bool ranOnMain = false;
    std::thread worker([&] { RealtimeTimer::Schedule(0.1, [&] { ranOnMain = MainThread::IsMainThread(); }); });
    // Joining before the first step guarantees that the timer is queued by then, and that the
    // worker no longer uses the captured local.
    worker.join();
    StepFrames(10);
    EXPECT_TRUE(ranOnMain);
}

TEST_F(RealtimeTimerTest, AResetDropsPendingTimers) {
    bool fired = false;
    RealtimeTimer::Schedule(0.1, [&] { fired = true; });
    Restart();
    // 0.4 s goes by, well past the 0.1 s the timer asked for, so a survivor of the restart would
    // have fired.
    StepFrames(20);
    EXPECT_FALSE(fired);
}

}  // namespace
