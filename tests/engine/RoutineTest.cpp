/*
 * Runs coroutines on behaviours and checks when they resume, what stops them and how failures are
 * contained. StartCoroutine runs a body at once up to its first wait, and each stepped frame then
 * resumes the waits that have come due, so a routine that counts once a frame shows one more than
 * the frames stepped. Routines report through a string log or through counters owned by the test.
 * The last part has an owner request its own destruction just before a wait falls due.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace {
class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    bool flag = false;

    Runner() {
        // Registers a factory and not a running routine, so that StartCoroutine can build the
        // coroutine when it is asked for by name.
        RegisterRoutine("Named", [this] { return Waits(0.1f); });
    }

    Coroutine Waits(float seconds) {
        log.push_back("begin");
        co_await WaitForSeconds(seconds);
        log.push_back("after seconds");
    }
    Coroutine Realtime(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("after realtime");
    }
    Coroutine UntilFlag() {
        // The predicate reads the member on each check, so a test can release the routine by
        // flipping the flag from outside.
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag set");
    }
    Coroutine WhileFlag() {
        co_await WaitWhile([this] { return flag; });
        log.push_back("flag cleared");
    }
    Coroutine Inner() {
        log.push_back("inner begin");
        co_yield nullptr;
        log.push_back("inner end");
    }
    Coroutine Outer() {
        log.push_back("outer begin");
        co_await Inner();
        log.push_back("outer end");
    }
    // Never returns, so something has to stop it, and the counter must outlive the routine. The
    // first increment happens inside StartCoroutine.
    Coroutine Counting(int* counter) {
        while (true) {
            ++*counter;
            co_yield nullptr;
        }
    }
    Coroutine Throws() {
        // Waits a frame first, so the exception is raised while the engine resumes the routine and
        // not inside StartCoroutine.
        co_yield nullptr;
        throw std::runtime_error("routine failed");
    }
    Coroutine ReusedWait() {
        for (int i = 0; i < 3; ++i) {
            // Awaits the same stored object on every pass; each await has to begin a new quarter
            // second instead of finding the wait already over.
            co_await quarter;
            log.push_back("tick");
        }
    }
    WaitForSeconds quarter{0.25f};
};

Runner* MakeRunner() {
    return GameObject::Create("runner")->AddComponent<Runner>();
}
}  // namespace

class Routines : public SceneFixture {};

TEST_F(Routines, RunAtOnceUpToTheFirstWait) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Waits(0.1f));
    EXPECT_EQ(r->log, (std::vector<std::string>{"begin"}));
}

TEST_F(Routines, WaitTable) {
    struct Case {
        const char* name;
        std::function<Coroutine(Runner&)> start;
        // Called on the new runner before its routine starts, to set the time scale for the whole
        // wait; null when the case needs no setup.
        std::function<void(Runner&)> between;
        // One less than the frames the wait needs: 0.1 s takes 5 frames, so 4 must pass without a
        // resume; at half time scale it takes 10, so 9.
        int framesBefore;  // frames (0.02 s each) in which the routine must not have resumed
        std::string line;
    };
    std::vector<Case> cases = {
        {"scaled seconds", [](Runner& r) { return r.Waits(0.1f); }, nullptr, 4, "after seconds"},
        {"scaled seconds pause with the time scale", [](Runner& r) { return r.Waits(0.1f); },
         [](Runner&) { Time::SetTimeScale(0.5f); }, 9, "after seconds"},
        {"real time ignores the time scale", [](Runner& r) { return r.Realtime(0.1f); },
         [](Runner&) { Time::SetTimeScale(0.0f); }, 4, "after realtime"},
        {"until a predicate holds", [](Runner& r) { return r.UntilFlag(); }, nullptr, 0, "flag set"},
        {"while a predicate holds",
         [](Runner& r) {
             // Must be set before the start, or the condition would already be false and there
             // would be nothing to wait for.
             r.flag = true;
             return r.WhileFlag();
         },
         nullptr, 0, "flag cleared"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        Runner* r = MakeRunner();
        if (c.between) c.between(*r);
        r->StartCoroutine(c.start(*r));
        for (int i = 0; i < c.framesBefore; ++i) {
            Engine::StepFrame(kFrame);
            ASSERT_EQ(std::count(r->log.begin(), r->log.end(), c.line), 0) << "frame " << i;
        }
        // One flip serves both predicate cases: it sets the flag for the until case and clears it
        // for the while case. The timed cases ignore it.
        r->flag = !r->flag;
        Engine::StepFrame(kFrame);
        // The second frame leaves room for rounding in the summed frame times, and the count of
        // exactly 1 also rules out a repeated resume.
        Engine::StepFrame(kFrame);
        EXPECT_EQ(std::count(r->log.begin(), r->log.end(), c.line), 1);
    }
}

TEST_F(Routines, AwaitingAnotherRoutineRunsItToItsEndFirst) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer begin", "inner begin"}));
    // The inner routine's end and the outer's continuation share one frame; returning from an
    // awaited routine costs no extra frame.
    StepFrames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(Routines, DeactivationStopsThemButDisablingTheComponentDoesNot) {
    Runner* r = MakeRunner();
    int count = 0;
    r->StartCoroutine(r->Counting(&count));
    StepFrames(2);
    // One count from the start itself and one for each of the two frames.
    EXPECT_EQ(count, 3);
    r->SetEnabled(false);
    StepFrames(2);
    EXPECT_EQ(count, 5) << "a disabled component's routines keep running";
    r->gameObject()->SetActive(false);
    StepFrames(2);
    // Reactivating must not revive the routine, so the count has to stay at 5 through the next two
    // frames.
    r->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(count, 5) << "deactivation stopped the routine for good";
}

TEST_F(Routines, StoppingByHandleByNameAndAll) {
    Runner* r = MakeRunner();
    int a = 0, b = 0;
    CoroutineHandle ha = r->StartCoroutine(r->Counting(&a));
    r->StartCoroutine(r->Counting(&b));
    r->StopCoroutine(ha);
    StepFrames(1);
    // The stopped routine keeps only the count from its start, while the other, begun from the
    // same method, goes on: the handle picks out one instance.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    r->StopAllCoroutines();
    StepFrames(1);
    EXPECT_EQ(b, 2);

    r->StartCoroutine("Named");
    r->StopCoroutine("Named");
    // Twice the 0.1 s the named routine waits, so it would have logged its second line had the
    // stop by name missed it.
    StepSeconds(0.2f);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "after seconds"), 0);
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
    Runner* r = MakeRunner();
    r->gameObject()->SetActive(false);
    int n = 0;
    EXPECT_FALSE(r->StartCoroutine(r->Counting(&n)));
    // The body must not run even up to its first wait.
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(log.Contains(LogType::Error, "inactive"));
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    Runner* r = MakeRunner();
    int n = 0;
    r->StartCoroutine(r->Throws());
    r->StartCoroutine(r->Counting(&n));
    StepFrames(3);
    // One count at the start plus three frames: the neighbour loses no frame to the exception.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(log.Count(LogType::Error, "routine failed"), 1);
}

TEST_F(Routines, AStoredWaitCanBeAwaitedAgain) {
    Runner* r = MakeRunner();
    r->StartCoroutine(r->ReusedWait());
    // Three waits of 0.25 s end at 0.75 s, just inside the stepped time.
    StepSeconds(0.8f);
    EXPECT_EQ(std::count(r->log.begin(), r->log.end(), "tick"), 3);
}

TEST_F(Routines, DestroyingTheOwnerStopsThem) {
    Runner* r = MakeRunner();
    int n = 0;
    r->StartCoroutine(r->Counting(&n));
    Object::Destroy(r->gameObject());
    StepFrames(3);
    // Only the count made at the start remains; the owner is gone before any resume.
    EXPECT_EQ(n, 1);
}

namespace {
// Asks for its own end (the object's or only this component's) in the callback that runs
// before the phase its routine's wait is due in, and counts what resumes after that.
class Doomed : public Behaviour {
public:
    enum class Target { Nobody, Object, Component };
    Target target = Target::Nobody;
    // Picks the callback that asks for the end. A fixed-step wait resumes before Update, so for
    // that one the request has to come from FixedUpdate to be early enough.
    bool inFixedUpdate = false;
    int* resumed = nullptr;

    Coroutine NextFrame() {
        co_yield nullptr;
        ++*resumed;
    }
    Coroutine Seconds() {
        co_await WaitForSeconds(0.02f);
        ++*resumed;
    }
    Coroutine Realtime() {
        co_await WaitForSecondsRealtime(0.02f);
        ++*resumed;
    }
    Coroutine Fixed() {
        co_await WaitForFixedUpdate();
        ++*resumed;
    }
    Coroutine EndOfFrame() {
        co_await WaitForEndOfFrame();
        ++*resumed;
    }
    Coroutine Until() {
        // The condition holds from the beginning, yet the wait must still suspend: resuming inside
        // StartCoroutine would count before the owner had asked to die.
        co_await WaitUntil([] { return true; });
        ++*resumed;
    }
    Coroutine While() {
        co_await WaitWhile([] { return false; });
        ++*resumed;
    }
    Coroutine AwaitingFrame() {
        // When nobody dies the inner routine counts first and this one after it, hence 2; a dying
        // owner has to stop both links.
        co_await NextFrame();
        ++*resumed;
    }
    Coroutine AwaitingEndOfFrame() {
        co_await EndOfFrame();
        ++*resumed;
    }

protected:
    void FixedUpdate() override {
        if (inFixedUpdate) Die();
    }
    void Update() override {
        if (!inFixedUpdate) Die();
    }

private:
    void Die() {
        if (target == Target::Object) Object::Destroy(gameObject());
        if (target == Target::Component) Object::Destroy(this);
    }
};
}  // namespace

TEST_F(Routines, AnOwnerAskedToDieResumesNoWaitOfAnyKind) {
    struct Case {
        const char* name;
        // A pointer to member, because each round starts the routine on an object created after
        // the reset.
        Coroutine (Doomed::*routine)();
        bool inFixedUpdate;  // the fixed-step wait is due before Update
        int resumes;         // each routine of the chain counts once
    };
    const Case cases[] = {
        {"next frame", &Doomed::NextFrame, false, 1},
        {"scaled seconds", &Doomed::Seconds, false, 1},
        {"real seconds", &Doomed::Realtime, false, 1},
        {"fixed update", &Doomed::Fixed, true, 1},
        {"end of frame", &Doomed::EndOfFrame, false, 1},
        {"until", &Doomed::Until, false, 1},
        {"while", &Doomed::While, false, 1},
        {"another routine waiting a frame", &Doomed::AwaitingFrame, false, 2},
        {"another routine waiting for the end of the frame", &Doomed::AwaitingEndOfFrame, false, 2},
    };
    for (const Case& c : cases) {
        for (Doomed::Target target : {Doomed::Target::Nobody, Doomed::Target::Object, Doomed::Target::Component}) {
            SCOPED_TRACE(std::string(c.name) + ", target " + std::to_string(static_cast<int>(target)));
            ResetEngine();
            int resumed = 0;
            auto* d = GameObject::Create("doomed")->AddComponent<Doomed>();
            d->resumed = &resumed;
            StepFrames(1);  // started: the next frame's callbacks reach it
            // Set only after the first frame, since an Update in that frame would otherwise
            // destroy the object before its routine had started.
            d->target = target;
            d->inFixedUpdate = c.inFixedUpdate;
            d->StartCoroutine((d->*c.routine)());
            StepFrames(1);
            // The Nobody rounds are the control: they show that the wait does come due in this
            // frame, so a zero for the other targets means the resume was suppressed.
            EXPECT_EQ(resumed, target == Doomed::Target::Nobody ? c.resumes : 0);
            // Two further frames catch a resume that was merely delayed, or one that happens
            // twice.
            StepFrames(2);
            EXPECT_EQ(resumed, target == Doomed::Target::Nobody ? c.resumes : 0);
        }
    }
}
