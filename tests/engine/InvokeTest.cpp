/*
 * Schedules calls by name on a small behaviour and steps the engine in fixed frames to see when,
 * how often and whether they run. The behaviour registers its callable names in its constructor,
 * and its counters record each run. Delays are measured in scaled engine time, so the expected
 * counts follow from the frame length of 0.02 s, the time scale and the delay. Cases that loop
 * reset the engine first, which gives each one a fresh scene and clock.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace {
class Caller : public Behaviour {
public:
    int pings = 0;
    int pongs = 0;
    int* calls = nullptr;  // outlives the component
    std::function<void(Caller&)> onUpdate;
    Caller() {
        // The lambdas hold a bare this pointer, so they are only valid while the component exists.
        RegisterInvokable("Ping", [this] { ++pings; });
        RegisterInvokable("Pong", [this] { ++pongs; });
        // Counts through the pointer, so a test that uses this name must set calls before the call
        // comes due.
        RegisterInvokable("Count", [this] { ++*calls; });
    }

protected:
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
};
Caller* MakeCaller() {
    return GameObject::Create("caller")->AddComponent<Caller>();
}
}  // namespace

class DelayedCalls : public SceneFixture {};

TEST_F(DelayedCalls, RunAfterTheirDelayOnScaledTime) {
    Caller* c = MakeCaller();
    c->Invoke("Ping", 0.1f);
    EXPECT_TRUE(c->IsInvoking("Ping"));
    // Four frames reach 0.08 s and the fifth reaches 0.1 s, which is when the call is due.
    StepFrames(4);
    EXPECT_EQ(c->pings, 0);
    StepFrames(1);
    EXPECT_EQ(c->pings, 1);
    EXPECT_FALSE(c->IsInvoking("Ping"));
}

TEST_F(DelayedCalls, FollowTheTimeScale) {
    struct Case {
        float scale;
        int framesBefore;  // 0.02 s frames in which a 0.1 s delay has not run out
    };
    // At scale 0.5 a frame adds 0.01 s, so the tenth frame is the one that fires. At scale 2 it
    // adds 0.04 s: two frames give 0.08 s and the third passes the delay with 0.12 s.
    for (Case c : {Case{1.0f, 4}, Case{0.5f, 9}, Case{2.0f, 2}}) {
        SCOPED_TRACE(c.scale);
        ResetEngine();
        Time::SetTimeScale(c.scale);
        Caller* caller = MakeCaller();
        caller->Invoke("Ping", 0.1f);
        for (int i = 0; i < c.framesBefore; ++i) {
            Engine::StepFrame(kFrame);
            ASSERT_EQ(caller->pings, 0) << "frame " << i;
        }
        Engine::StepFrame(kFrame);
        EXPECT_EQ(caller->pings, 1);
    }
    ResetEngine();
    Caller* held = MakeCaller();
    held->InvokeRepeating("Ping", 0.0f, 0.02f);
    Time::SetTimeScale(0.0f);
    StepFrames(50);
    EXPECT_EQ(held->pings, 1) << "a time scale of 0 holds them (the first is due at once)";
    Time::SetTimeScale(1.0f);
    // Three frames at normal speed add three repeats to the one that ran while time stood still,
    // which makes 4. The 50 frames at scale 0 leave no backlog behind.
    StepFrames(3);
    EXPECT_EQ(held->pings, 4);
}

TEST_F(DelayedCalls, ADelayOfZeroMeansTheNextFrame) {
    Caller* c = MakeCaller();
    StepFrames(1);
    c->Invoke("Ping", 0.0f);
    EXPECT_EQ(c->pings, 0);
    StepFrames(1);
    EXPECT_EQ(c->pings, 1);
}

TEST_F(DelayedCalls, RepeatingAndCancelling) {
    Caller* c = MakeCaller();
    c->InvokeRepeating("Ping", 0.0f, 0.04f);
    c->Invoke("Pong", 0.5f);
    // Repeats count from the due time, not from the frame that ran the first call: 0, 0.04, 0.08,
    // 0.12, 0.16 and 0.2 give six. Counting from 0.02 would give only five.
    StepSeconds(0.2f);
    EXPECT_EQ(c->pings, 6) << "at 0.02 (the first frame), then every 0.04 s up to 0.2";
    c->CancelInvoke("Ping");
    EXPECT_TRUE(c->IsInvoking());
    // This brings the clock to 0.6 s, past the 0.5 s of Pong, which shows that cancelling one name
    // leaves the other scheduled.
    StepSeconds(0.4f);
    EXPECT_EQ(c->pings, 6);
    EXPECT_EQ(c->pongs, 1);
    c->InvokeRepeating("Ping", 0.0f, 0.02f);
    c->Invoke("Pong", 0.1f);
    // Without a name, both pending calls are dropped, so neither counter moves afterwards.
    c->CancelInvoke();
    StepSeconds(0.2f);
    EXPECT_EQ(c->pings, 6);
    EXPECT_EQ(c->pongs, 1);
}

TEST_F(DelayedCalls, KeepRunningWhileTheObjectIsInactive) {
    Caller* c = MakeCaller();
    c->Invoke("Ping", 0.04f);
    c->gameObject()->SetActive(false);
    StepSeconds(0.1f);
    EXPECT_EQ(c->pings, 1);
}

TEST_F(DelayedCalls, AreDroppedWhenTheComponentIsDestroyed) {
    // The call is due at 0.06 s, in the third frame. Each case asks for the end at another
    // moment; from the request on, the call must not run.
    struct Case {
        const char* name;
        bool wholeObject;
        int requestFrame;  // 0: between frames, before the first; -1: never
    };
    const Case cases[] = {
        {"kept", false, -1},
        {"component, before the first frame", false, 0},
        {"object, before the first frame", true, 0},
        {"component, in Update of the frame the call is due", false, 3},
        {"object, in Update of the frame the call is due", true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        // The counter lives outside the component because caller may point to a destroyed object
        // by the time the result is checked.
        int calls = 0;
        Caller* caller = MakeCaller();
        caller->calls = &calls;
        // The handle turns false once its target is destroyed, so it can be tested where the raw
        // pointer can't be used.
        Ref<Caller> handle(caller);
        auto destroy = [&c](Caller& self) {
            if (c.wholeObject)
                Object::Destroy(self.gameObject());
            else
                Object::Destroy(&self);
        };
        caller->onUpdate = [&](Caller& self) {
            // With 0.02 s frames the call falls due in frame 3, the same frame in which the last
            // two cases ask for destruction. Their expected count of 0 requires that the call has
            // not already run before Update. A request frame of -1 never matches, and 0 is handled
            // below, before stepping begins.
            if (Time::frameCount() == c.requestFrame) destroy(self);
        };
        caller->Invoke("Count", 0.06f);
        if (c.requestFrame == 0) destroy(*caller);
        StepSeconds(0.2f);
        EXPECT_EQ(calls, c.requestFrame < 0 ? 1 : 0);
        EXPECT_EQ(static_cast<bool>(handle), c.requestFrame < 0);
    }
}

TEST_F(DelayedCalls, AnUnregisteredNameIsLoggedAndNotScheduled) {
    Caller* c = MakeCaller();
    c->Invoke("Missing", 0.1f);
    EXPECT_FALSE(c->IsInvoking("Missing"));
    EXPECT_TRUE(log.Contains(LogType::Error, "couldn't be called"));
}

TEST_F(DelayedCalls, AreKeyedByComponentAndName) {
    Caller* a = MakeCaller();
    Caller* b = MakeCaller();
    a->Invoke("Ping", 0.1f);
    b->Invoke("Ping", 0.1f);
    // Both components use the same name, so this would also stop the second one if calls were
    // keyed by name alone.
    a->CancelInvoke("Ping");
    StepSeconds(0.2f);
    EXPECT_EQ(a->pings, 0);
    EXPECT_EQ(b->pings, 1);
}
