/*
 * Checks how a walking figure's animation answers to movement, stops, holding and root motion, and
 * how hands are placed on a carried object. A test builds a small figure on a rig made in code,
 * calls the controller by hand between engine frames, and reads the result back from the
 * animator's parameters, layers and transform. Frames are 0.02 s long, and the expected numbers
 * are worked out from that. The prop timer needs no figure and runs on the engine clock alone.
 */
#include "park/Animation/AnimationController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "park/Animation/CharacterIdleHandler.h"
#include "park/Animation/PropTimer.h"
#include "park/Animation/SetIk.h"
#include "tests/support/SceneFixture.h"

namespace {

// IdleIndex starts at -1, which is no variant's number, so a test can tell a pick from an
// untouched value. The Arms layer starts at weight 0 so that the weight tween has somewhere to go.
AnimatorControllerRef FigureRig() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Speed", AnimatorControllerParameterType::Float},
                     {"Holding", AnimatorControllerParameterType::Bool},
                     {"IdleIndex", AnimatorControllerParameterType::Float, -1.0f}};
    AnimatorLayerDef base{"Base", 1.0f, "Idle", {{"Idle", 2.0f, true, 1.0f, {}}}, {}, false};
    AnimatorLayerDef arms{"Arms", 0.0f, "Carry", {{"Carry", 1.0f, true, 1.0f, {}}}, {}, true};
    c->layers = {base, arms};
    return c;
}

class FigureTest : public SceneFixture {
protected:
    // The variant count is set while the build scope is still open, because the handler makes its
    // first pick soon after creation and must find the count in place. It is narrowed to eight
    // bits, so pass 0 to 255.
    void Make(int idleVariants) {
        BuildScope scope;
        GameObject* root = GameObject::Create("Customer");
        figure = GameObject::Create("Figure", root->transform());
        animator = figure->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(FigureRig());
        idle = figure->AddComponent<CharacterIdleHandler>();
        idle->maximumIdleAnims = static_cast<uint8_t>(idleVariants);
        anim = figure->AddComponent<AnimationController>();
    }
    float Speed() const { return animator->GetFloat("Speed"); }
    float IdleIndex() const { return animator->GetFloat("IdleIndex"); }

    GameObject* figure = nullptr;
    Animator* animator = nullptr;
    CharacterIdleHandler* idle = nullptr;
    AnimationController* anim = nullptr;
};

TEST_F(FigureTest, ClampMovementEasesSpeedTowardsOneWhileWalkingAndBackToZeroWhenStanding) {
    Make(0);
    anim->maxMovementIndex = 0;  // the default: a walking figure settles at 1 whatever its factor
    StepFrames(1);
    float last = 0.0f;
    // A frame is stepped before each call because the easing uses the frame's time.
    for (int i = 0; i < 10; ++i) {
        StepFrames(1);
        anim->PlayMovement(0.0f, 1.0f);
        // 25 per second of the way each frame: 1 - (1 - 0.5)^n after n frames of 0.02 s.
        EXPECT_NEAR(Speed(), 1.0f - std::pow(0.5f, static_cast<float>(i + 1)), 1e-5f) << i;
        EXPECT_GT(Speed(), last);
        last = Speed();
    }
    EXPECT_FLOAT_EQ(anim->animationSpeed, Speed());
    EXPECT_FALSE(anim->isInIdle());
    const float walking = Speed();
    // Slowing down is gentler than speeding up: 0.8 of the speed is left after each frame, against
    // half of the remaining gap closed when starting. After three frames Speed is still about
    // 0.51, yet isInIdle is already true, so idling follows the movement input and not the eased
    // speed.
    for (int i = 0; i < 3; ++i) {
        StepFrames(1);
        anim->PlayMovement(0.0f, 0.0f);
        EXPECT_NEAR(Speed(), walking * std::pow(0.8f, static_cast<float>(i + 1)), 1e-5f) << i;
    }
    EXPECT_TRUE(anim->isInIdle());

    struct Case {
        int maxIndex;
        float factor;
        float settles;
    };
    // The settling speed runs from 1 to the maximum index by the factor, held between 0 and 1.
    // With a maximum of 3, a factor of 0.5 gives 1 + 2 * 0.5 = 2, and 4 gives 3. A factor of -1
    // gives 1. The movement amount of 0.6 means "walking" here and does not scale the result.
    for (Case c : {Case{3, 1.0f, 3.0f}, Case{3, 0.5f, 2.0f}, Case{3, 4.0f, 3.0f}, Case{5, -1.0f, 1.0f}}) {
        anim->maxMovementIndex = c.maxIndex;
        // No frames pass in this loop, so the calls reuse the last frame's time. 200 of them are
        // far more than the easing needs to settle.
        for (int i = 0; i < 200; ++i)
            anim->PlayMovement(c.factor, 0.6f);
        EXPECT_NEAR(Speed(), c.settles, 1e-3f) << c.maxIndex << " " << c.factor;
    }
    // In this mode the second argument goes straight to Speed, in a single call and without
    // easing.
    anim->movingType = MovingType::LerpMovement;
    anim->PlayMovement(1.0f, 0.35f);
    EXPECT_FLOAT_EQ(Speed(), 0.35f);
}

TEST_F(FigureTest, AStopPicksOneFreshIdleAndStandingOnPicksNoMore) {
    Make(3);
    StepFrames(1);
    // At creation the handler picks a first variant.
    EXPECT_GE(IdleIndex(), 0.0f);
    std::set<float> seen;
    int picks = 0;
    // Forty stops make it very unlikely that one of three variants is missed: about 3 in 10
    // million if the picks are even.
    for (int stop = 0; stop < 40; ++stop) {
        anim->PlayMovement(0.0f, 1.0f);
        // Puts back the marker value, so that a pick shows even when it lands on the same variant
        // as before.
        animator->SetFloat("IdleIndex", -1.0f);
        anim->PlayMovement(0.0f, 0.0f);
        ASSERT_GE(IdleIndex(), 0.0f) << "a stop picks a variant";
        seen.insert(IdleIndex());
        ++picks;
        animator->SetFloat("IdleIndex", -1.0f);
        // An input of 0.005 is small enough to count as standing, so these calls must neither end
        // the stop nor pick again.
        for (int i = 0; i < 5; ++i)
            anim->PlayMovement(0.0f, 0.005f);
        EXPECT_FLOAT_EQ(IdleIndex(), -1.0f) << "standing on is the same stop";
    }
    EXPECT_EQ(seen, (std::set<float>{0.0f, 1.0f, 2.0f}));
}

TEST_F(FigureTest, WithoutIdleVariantsTheIndexStaysAsItWas) {
    Make(0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(IdleIndex(), -1.0f);
    // Asking for the next idle with a count of zero must leave the index alone, since there is no
    // variant to choose from.
    idle->IdleComplete();
    EXPECT_FLOAT_EQ(IdleIndex(), -1.0f);
}

TEST_F(FigureTest, HoldingSetsThePose) {
    Make(0);
    anim->Holding(true);
    EXPECT_TRUE(animator->GetBool("Holding"));
    anim->Holding(false);
    EXPECT_FALSE(animator->GetBool("Holding"));
}

// The three resets differ in what they touch. ResetPosRot turns the rotation back and leaves
// position and root motion. StopRootMotion takes back the position and switches root motion off,
// but keeps the rotation. ResetRootMotion does all three.
TEST_F(FigureTest, RootMotionResetsPutTheFigureBackOnItsParent) {
    Make(0);
    Transform* t = figure->transform();
    auto displace = [&] {
        animator->applyRootMotion = true;
        t->SetLocalPosition({1, 0, 2});
        t->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    };
    displace();
    anim->ResetPosRot();
    EXPECT_EQ(t->localPosition(), (Vector3{1, 0, 2}));
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.0f, 1e-3f);
    EXPECT_TRUE(animator->applyRootMotion);
    displace();
    anim->StopRootMotion();
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(0, 90, 0)), 0.0f, 1e-3f);
    EXPECT_FALSE(animator->applyRootMotion);
    displace();
    anim->ResetRootMotion();
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.0f, 1e-3f);
    EXPECT_FALSE(animator->applyRootMotion);
}

TEST_F(FigureTest, ResettingRootMotionEasesBackOverAFifthOfASecond) {
    Make(0);
    Transform* t = figure->transform();
    StepFrames(1);
    animator->applyRootMotion = true;
    t->SetLocalPosition({0, 0, 4});
    t->SetLocalRotation(Quaternion::Euler(0, 60, 0));
    // Meant to be called again and again until it returns true. The first call switches root
    // motion off at once but leaves the figure where it is, so there is no jump.
    EXPECT_FALSE(anim->StartResettingRootMotion());
    EXPECT_FALSE(animator->applyRootMotion);
    EXPECT_EQ(t->localPosition(), (Vector3{0, 0, 4}));
    StepFrames(5);  // 0.1 s: half way
    EXPECT_FALSE(anim->StartResettingRootMotion());
    EXPECT_NEAR(t->localPosition().z, 2.0f, 1e-3f);
    EXPECT_LT(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 60.0f);
    // Eleven frames make 0.22 s, just past the 0.2 s of the easing, and the figure must then sit
    // exactly on its parent.
    StepFrames(6);
    EXPECT_TRUE(anim->StartResettingRootMotion());
    EXPECT_EQ(t->localPosition(), Vector3::zero());
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.0f, 1e-3f);
}

TEST_F(FigureTest, TheDefaultLayerRestartsAndALayerWeightLandsAfterItsTween) {
    Make(0);
    StepFrames(30);
    // The clip has to be well under way first, or a time of 0 after the reset would prove nothing.
    ASSERT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f);
    anim->ResetDefaultLayer();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);

    anim->DoSetLayerWeight(1, 1.0f);
    // The weight still reads exactly 0 at 0.5 s and is 1 by 0.8 s, so code that needs the layer
    // must not count on a gradual rise in between.
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
}

TEST_F(SceneFixture, PropTimerCountsFromItsFirstCallAndAZeroTimeOutEndsOnceTimeHasPassed) {
    PropTimer timer;
    timer.propTime.SetValue(0.5f);
    // Time passes before the first call on purpose. Counted from the engine's start, the reading
    // below would be 13 frames, or 0.52, instead of 0.4.
    StepFrames(3);
    EXPECT_FALSE(timer.AnimationStart());
    EXPECT_FALSE(timer.Timer());
    EXPECT_TRUE(timer.AnimationStart());
    StepFrames(10);
    // CurrentTimer is a share of the prop time and not seconds: 10 frames are 0.2 s, and 0.2 / 0.5
    // = 0.4. It stops at 1 once the time is over.
    EXPECT_NEAR(timer.CurrentTimer(), 0.4f, 1e-4f);
    EXPECT_FALSE(timer.Timer());
    StepFrames(16);
    EXPECT_TRUE(timer.Timer());
    EXPECT_FLOAT_EQ(timer.CurrentTimer(), 1.0f);
    timer.Reset();
    EXPECT_FALSE(timer.AnimationStart());
    EXPECT_FALSE(timer.Timer());  // started again from now

    // With a time of zero the end needs some time to have passed, so the very first call is still
    // false. The share stays 0 even after the end, so the end has to be read from Timer() and not
    // from CurrentTimer().
    PropTimer instant;
    instant.propTime.SetValue(0.0f);
    EXPECT_FALSE(instant.Timer());
    EXPECT_FLOAT_EQ(instant.CurrentTimer(), 0.0f);
    StepFrames(1);
    EXPECT_TRUE(instant.Timer());
    EXPECT_FLOAT_EQ(instant.CurrentTimer(), 0.0f);
}

class HandsTest : public SceneFixture {};

TEST_F(HandsTest, HoldingPutsBothHandsOnTheirPlacementsInTheIKPassAndLettingGoFreesThem) {
    Animator* animator = nullptr;
    SetIk* ik = nullptr;
    Transform* left = nullptr;
    Transform* right = nullptr;
    {
        BuildScope scope;
        GameObject* go = GameObject::Create("Player");
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(FigureRig());
        ik = go->AddComponent<SetIk>();
        ik->anim = animator;
        left = GameObject::Create("LeftHandIk")->transform();
        right = GameObject::Create("RightHandIk")->transform();
        // The placements mirror each other and the right one alone is turned, so mixing up the
        // hands would fail both the position and the rotation checks.
        left->SetPosition({-0.3f, 1.1f, 0.4f});
        right->SetPosition({0.3f, 1.1f, 0.4f});
        right->SetRotation(Quaternion::Euler(0, 90, 0));
        ik->leftHandIk = left;
        ik->rightHandIk = right;
    }
    // The component has made itself the shared player IK by the time the build scope closes,
    // before any frame has run.
    EXPECT_EQ(SetIk::PlayerIk.Get(), ik);
    StepFrames(1);
    for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand}) {
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(goal), 0.0f);
        EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(goal), 0.0f);
    }
    ik->isHolding = true;
    StepFrames(1);
    for (auto [goal, at] : {std::pair{AvatarIKGoal::LeftHand, left}, std::pair{AvatarIKGoal::RightHand, right}}) {
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(goal), 1.0f);
        EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(goal), 1.0f);
        EXPECT_EQ(animator->GetIKPosition(goal), at->position());
        EXPECT_NEAR(Quaternion::Angle(animator->GetIKRotation(goal), at->rotation()), 0.0f, 1e-3f);
    }
    // The hands follow the placements as they move.
    right->SetPosition({0.5f, 1.3f, 0.6f});
    StepFrames(1);
    EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), (Vector3{0.5f, 1.3f, 0.6f}));
    ik->isHolding = false;
    StepFrames(1);
    for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand})
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(goal), 0.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

}  // namespace
