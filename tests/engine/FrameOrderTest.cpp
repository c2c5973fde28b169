/*
 * Checks the order of work within a frame, how time is reported and when queued work runs. Phase
 * hooks and probe behaviours append numbered lines to one list, and comparing the whole list
 * checks both the order and that nothing ran twice. The timing tests count physics hooks over
 * frames of chosen length, and the last tests post work from another thread and change hooks while
 * a phase is running.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/support/SceneFixture.h"

namespace {
// Points at a list local to the running test. It must be set before any probe runs, since the
// probes write through it without a null check.
std::vector<std::string>* journal = nullptr;

class PhaseProbe : public Behaviour {
public:
    // Invoke looks a call up by name, so the name has to be registered before Start asks for it.
    PhaseProbe() {
        RegisterInvokable("Delayed", [] { journal->push_back("6 delayed call"); });
    }

protected:
    void Start() override {
        journal->push_back("3 start");
        // Even with a delay of 0, the call requested in the first frame's Start shows up among the
        // lines of the second frame.
        Invoke("Delayed", 0.0f);
        StartCoroutine(Frames());
        StartCoroutine(Fixed());
        StartCoroutine(EndOfFrame());
    }
    void FixedUpdate() override { journal->push_back("1 fixed update"); }
    void Update() override { journal->push_back("4 update"); }
    void LateUpdate() override { journal->push_back("9 late update"); }

private:
    Coroutine Frames() {
        co_yield nullptr;
        journal->push_back("5 routine");
    }
    Coroutine Fixed() {
        // The fixed step of the first frame comes before Start, so this wait ends after the
        // physics step of the second frame.
        co_await WaitForFixedUpdate();
        journal->push_back("1 after physics");
    }
    Coroutine EndOfFrame() {
        // Lets the first frame pass. Without it the end-of-frame line would come in that frame and
        // be lost when the list is cleared.
        co_yield nullptr;
        co_await WaitForEndOfFrame();
        journal->push_back("11 end of frame");
    }
};

class Doomed : public Behaviour {
protected:
    void OnDestroy() override { journal->push_back("12 destroy"); }
};

// Created between frames, so its Start comes in the start pass of the frame under test.
class Newcomer : public Behaviour {
protected:
    void Start() override { journal->push_back("3 start"); }
};
}  // namespace

class FrameOrder : public SceneFixture {};

TEST_F(FrameOrder, PhasesRunInTheirFixedOrder) {
    std::vector<std::string> lines;
    journal = &lines;
    Engine::AddPhaseHook(EnginePhase::PhysicsStep, [&] { lines.push_back("1 physics step"); });
    Engine::AddPhaseHook(EnginePhase::PhysicsContacts, [&] { lines.push_back("1 contacts"); });
    Engine::AddPhaseHook(EnginePhase::Input, [&] { lines.push_back("2 input"); });
    Engine::AddPhaseHook(EnginePhase::Tweens, [&] { lines.push_back("7 tweens"); });
    Engine::AddPhaseHook(EnginePhase::Animators, [&] { lines.push_back("8 animators"); });
    Engine::AddPhaseHook(EnginePhase::Render, [&] { lines.push_back("10 render"); });
    SceneManager::RegisterScene(1, "Next", [&] { lines.push_back("13 scene load"); });

    GameObject::Create("probe")->AddComponent<PhaseProbe>();
    StepFrames(1);  // Start, and routines begin
    // Drops the lines of the warm-up frame, so the list holds exactly one frame.
    lines.clear();
    MainThread::Post([&] { lines.push_back("2 main-thread work"); });
    GameObject::Create("newcomer")->AddComponent<Newcomer>();
    auto* doomed = GameObject::Create("doomed")->AddComponent<Doomed>();
    // The destruction and the scene load are both requested before the frame begins, yet they must
    // come last, in this order.
    Object::Destroy(doomed->gameObject());
    SceneManager::LoadScene(1);
    StepFrames(1);

    std::vector<std::string> expected = {
        "1 fixed update", "1 physics step", "1 contacts",      "1 after physics", "2 input",      "2 main-thread work",
        "3 start",        "4 update",       "5 routine",       "6 delayed call",  "7 tweens",     "8 animators",
        "9 late update",  "10 render",      "11 end of frame", "12 destroy",      "13 scene load"};
    EXPECT_EQ(lines, expected);
    // The list dies with this test, so the pointer must not outlive it.
    journal = nullptr;
}

TEST_F(FrameOrder, FixedStepsFollowScaledTime) {
    int fixed = 0;
    Engine::AddPhaseHook(EnginePhase::PhysicsStep, [&] { ++fixed; });
    StepFrames(10, 0.02f);
    EXPECT_EQ(fixed, 10);
    fixed = 0;
    // 10 x 0.01 s = 0.1 s of scaled time, which holds five steps of 0.02 s; the remainder of each
    // odd frame is carried into the next.
    StepFrames(10, 0.01f);
    EXPECT_EQ(fixed, 5) << "two frames of 0.01 s make one fixed step";
    fixed = 0;
    Time::SetTimeScale(0.0f);
    StepFrames(10, 0.02f);
    EXPECT_EQ(fixed, 0) << "a time scale of 0 stops fixed steps";
    Time::SetTimeScale(2.0f);
    // At double speed 5 x 0.02 s counts as 0.2 s, which is 10 steps.
    StepFrames(5, 0.02f);
    EXPECT_EQ(fixed, 10);
}

TEST_F(FrameOrder, TimeReadsAsTheGameExpects) {
    // Starts at a value deltaTime cannot have, so the check also fails if the hook never runs.
    float insideFixed = -1.0f;
    Engine::AddPhaseHook(EnginePhase::PhysicsStep, [&] { insideFixed = Time::deltaTime(); });
    Engine::StepFrame(0.05f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(insideFixed, 0.02f) << "deltaTime equals the fixed step inside it";
    Time::SetTimeScale(0.5f);
    Engine::StepFrame(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Engine::StepFrame(5.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f) << "a long frame is capped";
    // The sum of the raw frame lengths: 0.05 + 0.1 + 5.0.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 5.15f) << "real time is not capped";
    EXPECT_EQ(Time::frameCount(), 3);
    // A negative scale is refused with an error and the earlier 0.5 stays.
    Time::SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(log.Contains(LogType::Error, "timeScale"));
}

TEST_F(FrameOrder, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    std::atomic<int> ran{0};
    bool onMain = false;
    std::thread worker([&] {
        MainThread::Post([&] {
            onMain = MainThread::IsMainThread();
            ++ran;
        });
    });
    // Once the worker has ended, the post has certainly been made, so a count of 0 shows that the
    // work is waiting for a frame.
    worker.join();
    EXPECT_EQ(ran.load(), 0);
    StepFrames(1);
    EXPECT_EQ(ran.load(), 1);
    EXPECT_TRUE(onMain);
}

// A phase runs the hooks there when it begins, less those removed meanwhile; a hook may
// remove itself or another and add one, which runs from the next time the phase comes.
TEST_F(FrameOrder, HooksAddedOrRemovedByAHookTakeEffectAsThePhaseGoesOn) {
    std::vector<std::string> lines;
    int second = 0, selfRemoving = 0;
    second = Engine::AddPhaseHook(EnginePhase::Tweens, [&] { lines.push_back("second"); });
    // The id is captured by reference because it is assigned after the lambda is built; a copy
    // would still hold 0 when the hook runs.
    selfRemoving = Engine::AddPhaseHook(EnginePhase::Tweens, [&] {
        lines.push_back("self-removing");
        Engine::RemovePhaseHook(selfRemoving);
        Engine::AddPhaseHook(EnginePhase::Tweens, [&] { lines.push_back("added"); });
    });
    Engine::AddPhaseHook(EnginePhase::Tweens, [&] {
        lines.push_back("remover");
        Engine::RemovePhaseHook(second);
    });
    StepFrames(1);
    // "second" runs before "remover" takes it away, and "added" waits. In the next frame "added"
    // follows "remover", as it was registered later.
    EXPECT_EQ(lines, (std::vector<std::string>{"second", "self-removing", "remover"}));
    lines.clear();
    StepFrames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"remover", "added"}));
}
