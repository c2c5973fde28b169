/*
 * Checks the inverse kinematics pass: which layers run it, when it comes in the frame, and what
 * becomes of the goals set in it. The fixture puts an Animator and a HandsOnItem on one object;
 * the animator calls OnAnimatorIK once per layer that asks for it, and the behaviour writes hand
 * goals back into the animator. A shared Journal keeps the order of calls. Goals are rebuilt every
 * step, so each check follows a StepFrames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

namespace {

// Both hands on two placements while holding, as a carrying figure does; every pass it
// is called in is written to the journal as "<label>.IK<layer>".
class HandsOnItem : public Behaviour {
public:
    Journal* journal = nullptr;
    std::string label = "hands";
    Transform* leftHandIk = nullptr;
    Transform* rightHandIk = nullptr;
    bool isHolding = false;
    bool throws = false;

protected:
    void Update() override {
        if (journal) journal->Add(label + ".Update");
    }
    void LateUpdate() override {
        if (journal) journal->Add(label + ".LateUpdate");
    }
    void OnAnimatorIK(int layer) override {
        if (journal) journal->Add(label + ".IK" + std::to_string(layer));
        // Thrown after the journal entry but before any goal is set, so a failing pass is recorded
        // and contributes no weights.
        if (throws) throw std::runtime_error("no hands");
        auto* anim = GetComponent<Animator>();
        float w = isHolding ? 1.0f : 0.0f;
        for (auto [goal, at] :
             {std::pair{AvatarIKGoal::RightHand, rightHandIk}, {AvatarIKGoal::LeftHand, leftHandIk}}) {
            anim->SetIKPositionWeight(goal, w);
            anim->SetIKRotationWeight(goal, w);
            // Weights are written in every case, so letting go sets them to 0; position and
            // rotation are written only while holding and with a placement to copy from.
            if (!isHolding || !at) continue;
            anim->SetIKPosition(goal, at->position());
            anim->SetIKRotation(goal, at->rotation());
        }
    }
};

// Only Arms (1) and Top (3) ask for the pass, through the last field. Arms weighs 0.5, so a goal
// set there can be told from one set by Top at full weight.
AnimatorControllerRef Rig() {
    auto c = std::make_shared<AnimatorController>();
    AnimatorLayerDef base{"Base", 1.0f, "Idle", {{"Idle", 1.0f, true, 1.0f, {}}}, {}, false};
    AnimatorLayerDef arms{"Arms", 0.5f, "Hold", {{"Hold", 1.0f, true, 1.0f, {}}}, {}, true};
    AnimatorLayerDef face{"Face", 1.0f, "Blink", {{"Blink", 1.0f, true, 1.0f, {}}}, {}, false};
    AnimatorLayerDef top{"Top", 1.0f, "Wave", {{"Wave", 1.0f, true, 1.0f, {}}}, {}, true};
    c->layers = {base, arms, face, top};
    return c;
}

class AnimatorIKTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        BuildScope scope;
        GameObject* go = GameObject::Create("Player");
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(Rig());
        hands = go->AddComponent<HandsOnItem>();
        hands->journal = &journal;
        left = GameObject::Create("LeftHandIk")->transform();
        right = GameObject::Create("RightHandIk")->transform();
        left->SetPosition({-0.3f, 1.1f, 0.4f});
        right->SetPosition({0.3f, 1.1f, 0.4f});
        right->SetRotation(Quaternion::Euler(0, 90, 0));
        hands->leftHandIk = left;
        hands->rightHandIk = right;
    }
    Animator* animator = nullptr;
    HandsOnItem* hands = nullptr;
    Transform* left = nullptr;
    Transform* right = nullptr;
    Journal journal;
};

TEST_F(AnimatorIKTest, EachLayerWithAnIKPassCallsOnAnimatorIKInTheAnimatorsPhase) {
    // The first frame is stepped and cleared away, so the journal below holds exactly one ordinary
    // frame.
    StepFrames(1);
    journal.Clear();
    StepFrames(1);
    // The passes come after Update and before LateUpdate, in rising layer order, and layers 0 and
    // 2 are left out.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"hands.Update", "hands.IK1", "hands.IK3", "hands.LateUpdate"}));

    // Only enabled behaviours of the animator's own object, and only while it animates.
    HandsOnItem* other = nullptr;
    {
        BuildScope scope;
        other = GameObject::Create("Other")->AddComponent<HandsOnItem>();
        other->journal = &journal;
        other->label = "other";
    }
    journal.Clear();
    StepFrames(1);
    EXPECT_EQ(journal.Count("other.IK1"), 0);
    hands->SetEnabled(false);
    StepFrames(1);
    // The one entry is from the frame before the behaviour was disabled. The count also stays at 1
    // below, where the behaviour is enabled but its animator is not.
    EXPECT_EQ(journal.Count("hands.IK1"), 1);
    hands->SetEnabled(true);
    animator->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(journal.Count("hands.IK1"), 1);
}

TEST_F(AnimatorIKTest, HandGoalsHoldWhileSetAndWeighAsTheirLayer) {
    hands->isHolding = true;
    StepFrames(1);
    // Set last by the Top layer's pass (weight 1).
    AnimatorIKGoalState r = animator->GetIKGoal(AvatarIKGoal::RightHand);
    EXPECT_EQ(r.layer, 3);
    EXPECT_EQ(r.position, right->position());
    EXPECT_EQ(r.rotation, right->rotation());
    EXPECT_FLOAT_EQ(r.positionWeight, 1.0f);
    EXPECT_FLOAT_EQ(r.rotationWeight, 1.0f);
    EXPECT_EQ(animator->GetIKGoal(AvatarIKGoal::LeftHand).position, left->position());
    // Layer -1 marks a goal that no pass has set.
    EXPECT_EQ(animator->GetIKGoal(AvatarIKGoal::LeftFoot).layer, -1);
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::LeftFoot).positionWeight, 0.0f);

    // Half weight through a layer at 0.5; the layer weight tweened to 0.2 gives 0.2.
    auto c = std::make_shared<AnimatorController>(*Rig());
    // With the pass of Top switched off, Arms is the last layer to write the goals, so its weight
    // now shows.
    c->layers[3].ikPass = false;
    animator->SetRuntimeAnimatorController(c);
    StepFrames(1);
    EXPECT_EQ(animator->GetIKGoal(AvatarIKGoal::RightHand).layer, 1);
    // GetIKGoal gives the weight times that of the layer, 1.0 * 0.5, while GetIKPositionWeight
    // gives the value as it was set.
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::RightHand).positionWeight, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1.0f);
    animator->SetLayerWeight(1, 0.2f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::LeftHand).rotationWeight, 0.2f);

    // Letting go drops the weights on the next step; a goal nobody sets weighs nothing.
    hands->isHolding = false;
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::RightHand).positionWeight, 0.0f);
    hands->isHolding = true;
    StepFrames(1);
    // A disabled behaviour no longer writes a 0 itself. The weights fall only because the animator
    // clears its goals before each step, and the layer goes back to -1.
    hands->SetEnabled(false);
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::LeftHand), 0.0f);
    EXPECT_EQ(animator->GetIKGoal(AvatarIKGoal::RightHand).layer, -1);
}

TEST_F(AnimatorIKTest, GoalsAreSetOnlyInsideThePassAndWeightsStayInRange) {
    StepFrames(1);
    // No pass is running here, so both calls are ignored; the warning names the method and the
    // object.
    animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
    animator->SetIKPosition(AvatarIKGoal::RightHand, {5, 5, 5});
    EXPECT_TRUE(
        log.ContainsExactly(LogType::Warning, "SetIKPositionWeight on 'Player' is only heard inside OnAnimatorIK"));
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);
    EXPECT_NE(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(5, 5, 5));

    // Writes a foot goal, which HandsOnItem never touches, so the weight read back can only come
    // from here.
    struct Weights : Behaviour {
        float value = 0.0f;
        void OnAnimatorIK(int) override {
            GetComponent<Animator>()->SetIKPositionWeight(AvatarIKGoal::LeftFoot, value);
        }
    };
    auto* w = animator->gameObject()->AddComponent<Weights>();
    // Weights are kept between 0 and 1. NaN needs a rule of its own, since it compares false with
    // both bounds and would slip through a plain clamp; it becomes 0.
    for (auto [given, kept] : {std::pair{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.25f, 0.25f}, {std::nanf(""), 0.0f}}) {
        w->value = given;
        StepFrames(1);
        EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftFoot), kept);
    }
}

TEST_F(AnimatorIKTest, AFailingPassIsLoggedAndTheOthersStillRun) {
    hands->throws = true;
    auto* second = animator->gameObject()->AddComponent<HandsOnItem>();
    second->journal = &journal;
    second->label = "second";
    second->isHolding = true;
    second->rightHandIk = right;
    StepFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "no hands"));
    EXPECT_EQ(journal.Count("second.IK3"), 1);
    // The weight of 1 comes from the second behaviour: the first threw in both passes before it
    // set anything, and its failure did not end the round of calls.
    EXPECT_FLOAT_EQ(animator->GetIKGoal(AvatarIKGoal::RightHand).positionWeight, 1.0f);
}

}  // namespace
