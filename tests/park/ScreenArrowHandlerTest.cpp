// The screen-edge pointer: where it settles for a target off screen, that it hides while
// the target is on screen and during camera focus moves, and ends its use with its target.

#include "park/ScreenArrowHandler.h"

#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "park/Player/PlayerController.h"
#include "tests/park/ParkFixture.h"

namespace {
// A camera, a canvas with the pointer and its arrow, and one target. The tests move the target or
// change the pointer's state, step frames, and read the arrow's place, scale and activity.
class ScreenArrow : public ParkFixture {
protected:
    void SetUp() override {
        ParkFixture::SetUp();
        BuildScope scope;
        // Looking along +z from the origin.
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        GameObject* canvas = GameObject::CreateUI("Canvas");
        GameObject* go = GameObject::CreateUI("ScreenArrow", canvas->transform());
        GameObject::CreateUI("Arrow", go->transform());
        pointer = go->AddComponent<ScreenArrowHandler>();
        target = GameObject::Create("Target")->transform();
    }

    RectTransform* arrow() const { return pointer->arrow(); }

    ScreenArrowHandler* pointer = nullptr;
    Transform* target = nullptr;
};
}  // namespace

// Wherever the target lies, the arrow comes to rest 200 from the centre, turned to the same angle
// as its direction: (200, 0) at 0 degrees, (0, 200) at 90.
TEST_F(ScreenArrow, ATargetOffScreenPullsTheArrowOntoItsCircleTowardsIt) {
    struct Case {
        const char* name;
        Vector3 at;
        Vector2 settles;
        float angle;
    };
    // The first three targets lie 30 to the side at depth 10, far outside the view. For the one at
    // (-1, 0, -10), dividing by the negative depth gives -1 / -10 = +0.1, which is to the right,
    // yet the arrow must go left.
    for (const Case c : {Case{"right", {30, 0, 10}, {200, 0}, 0.0f}, Case{"above", {0, 30, 10}, {0, 200}, 90.0f},
                         Case{"left", {-30, 0, 10}, {-200, 0}, 180.0f},
                         // Behind the camera the projection is mirrored back through the centre.
                         Case{"behind, to the left", {-1, 0, -10}, {-200, 0}, 180.0f},
                         Case{"behind, above", {0, 1, -10}, {0, 200}, 90.0f}}) {
        SCOPED_TRACE(c.name);
        // Back to the centre, so a case cannot pass on the place the one before it left behind.
        arrow()->SetAnchoredPosition({0, 0});
        target->SetPosition(c.at);
        pointer->PointTowards(target);
        EXPECT_TRUE(pointer->showArrow());
        EXPECT_TRUE(pointer->screenArrowIsVisible());
        // The arrow covers a share of the remaining way per frame, so it closes in on its place
        // without a fixed arrival time; hence the long wait and the tolerance of 0.5.
        StepSeconds(2.0f);
        EXPECT_NEAR(arrow()->anchoredPosition().x, c.settles.x, 0.5f);
        EXPECT_NEAR(arrow()->anchoredPosition().y, c.settles.y, 0.5f);
        // Compared as a difference of angles, because 0 and 360 are the same direction.
        EXPECT_NEAR(Mathf::DeltaAngle(arrow()->localEulerAngles().z, c.angle), 0.0f, 0.01f);
        EXPECT_TRUE(arrow()->gameObject()->activeSelf());
        EXPECT_NEAR(arrow()->localScale().x, 1.0f, 1e-4f);
    }
}

TEST_F(ScreenArrow, TheArrowSlidesAlongItsCircleByTheSmoothnessOfAFrame) {
    // Set here because the expected numbers depend on it, just as they depend on the explicit
    // frame length of 0.02 s.
    pointer->screenPointingRotAroundSmoothness = 15;
    target->SetPosition({30, 0, 10});
    pointer->PointTowards(target);
    StepFrames(1, 0.02f);
    // Each frame covers 0.02 s x 15 = 0.3 of the way that is left.
    EXPECT_NEAR(arrow()->anchoredPosition().x, 200.0f * 0.3f, 0.01f);
    // The second frame starts at 60 with 140 left and adds 42, giving 102; a constant speed would
    // have given 120.
    StepFrames(1, 0.02f);
    EXPECT_NEAR(arrow()->anchoredPosition().x, 60.0f + 140.0f * 0.3f, 0.01f);
}

TEST_F(ScreenArrow, ItShrinksAwayWhileTheTargetIsOnScreenAndComesBackWhenItLeaves) {
    target->SetPosition({30, 0, 10});
    pointer->PointTowards(target);
    StepSeconds(1.0f);
    // Straight ahead of the camera. PointTowards is not called again, so the pointer has to follow
    // the target as it moves.
    target->SetPosition({0, 0, 10});
    StepSeconds(0.5f);
    EXPECT_FALSE(pointer->screenArrowIsVisible());
    // Being in use and being visible are separate states: the pointer keeps its target while
    // hidden, which lets it come back by itself.
    EXPECT_TRUE(pointer->showArrow());
    EXPECT_NEAR(arrow()->localScale().x, 0.0f, 1e-4f);
    const Vector2 kept = arrow()->anchoredPosition();
    StepSeconds(0.5f);
    EXPECT_EQ(arrow()->anchoredPosition(), kept) << "on screen it does not move";
    target->SetPosition({0, 30, 10});
    StepSeconds(1.0f);
    EXPECT_TRUE(pointer->screenArrowIsVisible());
    EXPECT_NEAR(arrow()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(arrow()->anchoredPosition().y, 200.0f, 0.5f);
}

TEST_F(ScreenArrow, ACameraFocusHidesItAndItReappearsAfterwards) {
    target->SetPosition({30, 0, 10});
    pointer->PointTowards(target);
    StepFrames(2);
    // A focus switches the arrow's object off within one frame instead of shrinking it, and leaves
    // the pointer in use. The flag is static, so it has to be lowered again for the arrow to
    // return.
    PlayerController::FocusMode = true;
    StepFrames(1);
    EXPECT_FALSE(arrow()->gameObject()->activeSelf());
    EXPECT_TRUE(pointer->showArrow());
    PlayerController::FocusMode = false;
    StepFrames(1);
    EXPECT_TRUE(arrow()->gameObject()->activeSelf());
}

TEST_F(ScreenArrow, ItsUseEndsWithAHiddenOrMissingTargetOrWhenSwitchedOff) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below can capture nothing and get the pointer
        // and target as arguments.
        void (*end)(ScreenArrowHandler*, Transform*);
    };
    for (const Case c :
         {Case{"target hidden", [](ScreenArrowHandler*, Transform*t) { t->gameObject()->SetActive(false); }},
          Case{"target destroyed", [](ScreenArrowHandler*, Transform*t) { Object::Destroy(t->gameObject()); }},
          Case{"switched off", [](ScreenArrowHandler*p, Transform*) { p->SetEnableUIArrow(false); }}}) {
        SCOPED_TRACE(c.name);
        // A new target for each case, since the first two cases hide or destroy theirs.
        target = GameObject::Create("Target")->transform();
        target->SetPosition({30, 0, 10});
        pointer->PointTowards(target);
        StepSeconds(0.5f);
        // Proves the pointer was in use, without which the checks after the end would show
        // nothing.
        ASSERT_TRUE(pointer->showArrow());
        c.end(pointer, target);
        // The scale must be exactly zero after two frames, whichever way the use ended.
        StepFrames(2);
        EXPECT_FALSE(pointer->showArrow());
        EXPECT_FALSE(pointer->screenArrowIsVisible());
        EXPECT_EQ(arrow()->localScale(), Vector3::zero());
        // Out of use, switching it on does not bring it back.
        pointer->SetEnableUIArrow(true);
        // Time enough for an arrow still in use to grow back. It takes a new PointTowards, as at
        // the start of the next case, to put the pointer to use again.
        StepSeconds(0.5f);
        EXPECT_EQ(arrow()->localScale(), Vector3::zero());
    }
}
