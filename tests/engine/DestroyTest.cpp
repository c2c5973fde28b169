/*
 * Checks when destruction takes effect and which callbacks it brings. Recorders write their
 * callbacks into a shared journal, while Ref handles show whether an object is still alive. Most
 * tests first step a frame so that the recorders have started, request the destruction, and step
 * again, since the request is carried out at the end of a frame.
 */
#include <gtest/gtest.h>

#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

using Lines = std::vector<std::string>;

class Destroying : public SceneFixture {
protected:
    Journal j;
};

TEST_F(Destroying, IsDeferredToTheEndOfTheFrameAndHandlesThenReadNull) {
    Recorder* victim = MakeRecorder(j, "victim");
    Ref<Recorder> handle(victim);
    Ref<GameObject> objectHandle(victim->gameObject());
    StepFrames(1);
    Recorder* killer = MakeRecorder(j, "killer");
    // The request is made from inside an Update, so the checks that follow it run in the same
    // frame, before the deferred destruction.
    killer->onCallback = [&](Recorder&, const std::string& cb) {
        if (cb == "Update" && handle) {
            Object::Destroy(handle->gameObject());
            EXPECT_TRUE(handle) << "still usable in the frame of the request";
            EXPECT_EQ(handle->GetName(), "victim");
        }
    };
    StepFrames(1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_FALSE(objectHandle);
    EXPECT_EQ(j.Count("victim.OnDestroy"), 1);
    EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST_F(Destroying, ChildrenGoBeforeParentsAndTwiceIsHarmless) {
    Recorder* parent = MakeRecorder(j, "parent");
    Recorder* child = MakeRecorder(j, "child", parent->transform());
    MakeRecorder(j, "grandchild", child->transform());
    StepFrames(1);
    j.Clear();
    Object::Destroy(parent->gameObject());
    Object::Destroy(parent->gameObject());
    // The child is asked for separately as well as through its parent, yet each object still gets
    // one OnDisable and one OnDestroy, deepest first.
    Object::Destroy(child);
    StepFrames(1);
    EXPECT_EQ(j.lines, (Lines{"grandchild.OnDisable", "grandchild.OnDestroy", "child.OnDisable", "child.OnDestroy",
                              "parent.OnDisable", "parent.OnDestroy"}));
}

TEST_F(Destroying, AnObjectAskedToDieGetsNoFurtherCallbacks) {
    Recorder* r = MakeRecorder(j, "doomed");
    StepFrames(1);
    j.Clear();
    Object::Destroy(r->gameObject());
    // Update and LateUpdate of this frame are skipped; only the destroy callbacks come.
    StepFrames(1);
    EXPECT_EQ(j.lines, (Lines{"doomed.OnDisable", "doomed.OnDestroy"}));
}

TEST_F(Destroying, WithADelayWaitsForScaledTime) {
    Recorder* r = MakeRecorder(j, "later");
    Ref<Recorder> h(r);
    Object::Destroy(r->gameObject(), 0.1f);
    StepFrames(4);  // 0.08 s
    EXPECT_TRUE(h);
    // The fifth frame brings the scaled time to 5 x 0.02 = 0.10 s, which reaches the delay.
    StepFrames(1);
    EXPECT_FALSE(h);
}

TEST_F(Destroying, AComponentAloneLeavesItsObject) {
    Recorder* r = MakeRecorder(j, "host");
    GameObject* go = r->gameObject();
    Ref<GameObject> goHandle(go);
    Object::Destroy(r);
    StepFrames(1);
    ASSERT_TRUE(goHandle);
    EXPECT_EQ(goHandle->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(j.Count("host.OnDestroy"), 1);
}

TEST_F(Destroying, ATransformCannotBeDestroyedAlone) {
    GameObject* go = GameObject::Create("keep");
    Object::Destroy(go->transform());
    StepFrames(1);
    EXPECT_NE(GameObject::Find("keep"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Destroying a Transform is not allowed"));
}

TEST_F(Destroying, DestroyingOnlyAwokenComponentsCallsOnDestroy) {
    // The last argument keeps this recorder from waking, so there is no Awake to pair with an
    // OnDestroy and the journal stays empty.
    Recorder* sleeper = MakeRecorder(j, "sleeper", nullptr, false);
    Object::Destroy(sleeper->gameObject());
    StepFrames(1);
    EXPECT_TRUE(j.lines.empty());
}

TEST_F(Destroying, HandleGenerationsNeverResolveToANewObject) {
    Ref<GameObject> old(GameObject::Create("old"));
    Object::Destroy(old.Get());
    StepFrames(1);
    // The freed slot is reused, but with a new generation.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_FALSE(old);
    // Comparing with the new object matters even though the handle reads null: a handle that
    // looked at the slot alone would find "fresh" here.
    EXPECT_NE(old.Get(), fresh);
}
