/*
 * Records the callbacks that behaviours receive and compares them, in order, with what the engine
 * promises for creation, activation, enabling, pausing, quitting and errors. Recorders write lines
 * of the form object.callback into a journal owned by the fixture, and a hook on them lets a test
 * act from inside a callback. Outside a BuildScope an active object wakes at once. Inside one,
 * waking waits until the scope closes. The tests clear the journal when earlier lines would get in
 * the way.
 */
#include <gtest/gtest.h>

#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

using Lines = std::vector<std::string>;

class Lifecycle : public SceneFixture {
protected:
    Journal j;
};

TEST_F(Lifecycle, CallbackOrderTable) {
    struct Case {
        const char* name;
        // Each act gets the shared journal and performs the whole scenario, stepping included. The
        // loop only resets, runs it and compares the lines.
        std::function<void(Journal&)> act;
        Lines expected;
    };
    std::vector<Case> cases = {
        {"active object, first two frames",
         [](Journal& j) {
             // The first frame has no FixedUpdate: that phase comes before Start, and a behaviour
             // that has not started is passed over. From the second frame on, it leads the frame.
             MakeRecorder(j, "a");
             Engine::StepFrame(0.02f);
             Engine::StepFrame(0.02f);
         },
         {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}},
        {"inactive object waits for its first activation",
         [](Journal& j) {
             Recorder* r = MakeRecorder(j, "b", nullptr, false);
             // The frame is stepped while the object is inactive and must add nothing, so the
             // journal starts with the activate mark.
             Engine::StepFrame(0.02f);
             j.Add("activate");
             r->gameObject()->SetActive(true);
             j.Add("activated");
             Engine::StepFrame(0.02f);
         },
         {"activate", "b.Awake", "b.OnEnable", "activated", "b.Start", "b.Update", "b.LateUpdate"}},
        {"component added at run time awakes inside AddComponent",
         [](Journal& j) {
             GameObject* go = GameObject::Create("c");
             j.Add("before");
             // No scope is open, so Awake and OnEnable run before this returns, while the recorder
             // still has no journal to write to.
             auto* r = go->AddComponent<Recorder>();
             r->journal = &j;  // set after Awake ran: only later callbacks are seen
             j.Add("after");
             Engine::StepFrame(0.02f);
         },
         {"before", "after", "c.Start", "c.Update", "c.LateUpdate"}},
        {"object created during Update starts next frame",
         [](Journal& j) {
             Recorder* spawner = MakeRecorder(j, "spawner");
             bool spawned = false;
             // The child is made in the middle of the first frame's Update. It wakes on the spot
             // but gets no Update or LateUpdate in that frame. In the second frame it misses
             // FixedUpdate, then starts before anyone's Update.
             spawner->onCallback = [&j, &spawned](Recorder&, const std::string& cb) {
                 if (cb == "Update" && !spawned) {
                     // Set before the child is made, so later updates don't spawn another. The
                     // flag is a local captured by reference, which is why both frames are stepped
                     // before act returns.
                     spawned = true;
                     MakeRecorder(j, "child");
                 }
             };
             Engine::StepFrame(0.02f);
             Engine::StepFrame(0.02f);
         },
         {"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update", "child.Awake", "child.OnEnable",
          "spawner.LateUpdate", "spawner.FixedUpdate", "child.Start", "spawner.Update", "child.Update",
          "spawner.LateUpdate", "child.LateUpdate"}},
        {"disabled behaviour gets Awake but not OnEnable or Start",
         [](Journal& j) {
             // The scope lets the component be given a journal and switched off before it wakes.
             // Without it, OnEnable would already have run inside AddComponent.
             BuildScope scope;
             GameObject* go = GameObject::Create("d");
             auto* r = go->AddComponent<Recorder>();
             r->journal = &j;
             r->SetEnabled(false);
         },
         {"d.Awake"}},
        {"deactivate and reactivate",
         [](Journal& j) {
             Recorder* r = MakeRecorder(j, "e");
             Engine::StepFrame(0.02f);
             j.Clear();
             r->gameObject()->SetActive(false);
             // The frame between the two switches must leave no line, as an inactive object gets
             // no frame callbacks.
             Engine::StepFrame(0.02f);
             r->gameObject()->SetActive(true);
         },
         {"e.OnDisable", "e.OnEnable"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The engine is reset before the journal is cleared, so callbacks from tearing down the
        // previous case don't end up in this one's lines.
        ResetEngine();
        j.Clear();
        c.act(j);
        EXPECT_EQ(j.lines, c.expected);
    }
}

TEST_F(Lifecycle, BuildScopeRunsAwakeAndEnableInCreationOrderBeforeAnyStart) {
    {
        BuildScope scope;
        for (const char* n : {"first", "second", "third"}) {
            auto* r = GameObject::Create(n)->AddComponent<Recorder>();
            r->journal = &j;
        }
        EXPECT_TRUE(j.lines.empty()) << "nothing wakes while the scope is open";
    }
    StepFrames(1);
    Lines expected = {"first.Awake",    "first.OnEnable", "second.Awake", "second.OnEnable", "third.Awake",
                      "third.OnEnable", "first.Start",    "second.Start", "third.Start"};
    // Only the first nine lines matter: three objects with Awake and OnEnable each, then three
    // Starts. The same frame goes on to write Update lines after them.
    Lines got(j.lines.begin(), j.lines.begin() + 9);
    EXPECT_EQ(got, expected);
}

TEST_F(Lifecycle, ChildOfInactiveParentWakesWithTheParent) {
    Recorder* parent = MakeRecorder(j, "parent", nullptr, false);
    // The child is active itself, but its parent is not, so it must stay asleep.
    MakeRecorder(j, "child", parent->transform());
    EXPECT_TRUE(j.lines.empty());
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_TRUE(parent->transform()->GetChild(0)->gameObject()->activeInHierarchy());
}

TEST_F(Lifecycle, EnablingTogglesOnlyOnEnableAndOnDisable) {
    Recorder* r = MakeRecorder(j, "r");
    StepFrames(1);
    j.Clear();
    r->SetEnabled(false);
    StepFrames(1);
    r->SetEnabled(true);
    StepFrames(1);
    // Start ran in the first frame and does not run again after re-enabling, and the frame stepped
    // while disabled leaves no line.
    EXPECT_EQ(j.lines, (Lines{"r.OnDisable", "r.OnEnable", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, PauseAndQuitReachAwakeActiveBehaviours) {
    MakeRecorder(j, "on");
    // This object never woke, so neither the pause nor the shutdown may reach it.
    MakeRecorder(j, "off", nullptr, false);
    Application::SetPaused(true);
    Application::SetPaused(false);
    Engine::Shutdown();
    EXPECT_EQ(j.With("on."), (Lines{"on.Awake", "on.OnEnable", "on.Pause", "on.Resume", "on.Quit"}));
    EXPECT_TRUE(j.With("off.").empty());
}

class Thrower : public Behaviour {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counts before throwing, so the counter shows that Update was entered even though it
        // never finishes.
        ++updates;
        throw ArgumentOutOfRangeException("vehicle");
    }
};

TEST_F(Lifecycle, AnExceptionInOneCallbackIsLoggedAndTheFrameGoesOn) {
    auto* thrower = GameObject::Create("Faulty")->AddComponent<Thrower>();
    MakeRecorder(j, "after");
    StepFrames(2);
    // Two updates in two frames show that a throwing behaviour is neither disabled nor removed.
    // Each throw logs one error naming the callback and the object, and the recorder made after it
    // still gets its own updates.
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(j.Count("after.Update"), 2);
    EXPECT_EQ(log.Count(LogType::Error, "Update of 'Faulty'"), 2);
    EXPECT_TRUE(log.Contains(LogType::Error, "Parameter 'vehicle'"));
}

TEST_F(Lifecycle, ANullHandleReachedThroughIsLoggedNotFatal) {
    Ref<Transform> gone;
    auto* r = MakeRecorder(j, "user");
    r->onCallback = [&](Recorder&, const std::string& cb) {
        // Going through the empty handle raises an error that ends this callback only. LateUpdate
        // of the same object still runs in that frame.
        if (cb == "Update") gone->SetPosition({1, 2, 3});
    };
    StepFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "reference was never set"));
    EXPECT_EQ(j.Count("user.LateUpdate"), 1);
}
