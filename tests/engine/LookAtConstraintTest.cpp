/*
 * Points a constrained object at sources placed around it and checks its forward direction after
 * stepping frames. The fixture creates the constraint on an object of its own, and each test adds
 * the sources, weights and switches it needs. Changes to sources or weights show up in the
 * rotation only once a frame has run with the constraint active and the behaviour enabled.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

class LookAtConstraintTest : public SceneFixture {
protected:
    Transform* Point(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }

    // The tests compare directions rather than rotations, so roll around the view axis is not
    // checked.
    Vector3 Forward() const { return constraint->transform()->forward(); }

    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* go = GameObject::Create("Head");
        constraint = go->AddComponent<LookAtConstraint>();
    }

    LookAtConstraint* constraint = nullptr;
};

TEST_F(LookAtConstraintTest, LooksAtTheWeightedMeanOfItsSourcesWhileActive) {
    Transform* right = Point("Right", {10, 0, 0});
    Transform* ahead = Point("Ahead", {0, 0, 10});
    constraint->AddSource({right, 1.0f});
    constraint->AddSource({ahead, 3.0f});
    StepFrames(1);
    EXPECT_EQ(Forward(), Vector3::forward()) << "off until switched on";

    constraint->SetConstraintActive(true);
    StepFrames(1);
    // The weights 1 and 3 give a mean of (10 * 1 + 0 * 3) / 4 = 2.5 on x and (0 * 1 + 10 * 3) / 4
    // = 7.5 on z. The object stands at the origin, so the normalised mean is also its direction.
    const Vector3 expected = Vector3{2.5f, 0, 7.5f}.normalized();
    EXPECT_NEAR(Vector3::Distance(Forward(), expected), 0.0f, 1e-4f);

    // It follows a moving source every frame.
    ahead->SetPosition({0, 10, 0});
    StepFrames(1);
    EXPECT_NEAR(Vector3::Distance(Forward(), Vector3{2.5f, 7.5f, 0}.normalized()), 0.0f, 1e-4f);

    constraint->SetConstraintActive(false);
    // The source moves after the switch-off, so a constraint that still ran would turn downwards.
    ahead->SetPosition({0, -10, 0});
    StepFrames(1);
    EXPECT_NEAR(Vector3::Distance(Forward(), Vector3{2.5f, 7.5f, 0}.normalized()), 0.0f, 1e-4f)
        << "switched off, it stays where it was";
}

TEST_F(LookAtConstraintTest, GoneOrWeightlessSourcesAreLeftOut) {
    Transform* left = Point("Left", {-10, 0, 0});
    Transform* up = Point("Up", {0, 10, 0});
    // The weight of 0 and the null transform both drop out, even though the null entry has the
    // largest weight, which leaves the left source alone to decide.
    constraint->SetSources({{left, 1.0f}, {up, 0.0f}, {nullptr, 5.0f}});
    constraint->SetConstraintActive(true);
    StepFrames(1);
    EXPECT_NEAR(Vector3::Distance(Forward(), Vector3::left()), 0.0f, 1e-4f);

    // With this source destroyed, the total usable weight is 0. The rotation must stay as it was,
    // without a division by zero, a turn back to the start or a logged error.
    Object::Destroy(left->gameObject());
    StepFrames(2);
    EXPECT_NEAR(Vector3::Distance(Forward(), Vector3::left()), 0.0f, 1e-4f) << "no source left: untouched";
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(LookAtConstraintTest, WeightBlendsFromItsOwnRotationAndBehaviourOffHoldsIt) {
    Transform* right = Point("Right", {10, 0, 0});
    constraint->SetSources({{right, 1.0f}});
    // Full weight would turn the object 90 degrees, from forward to right, so half weight gives
    // 45.
    constraint->weight = 0.5f;
    constraint->SetConstraintActive(true);
    StepFrames(1);
    EXPECT_NEAR(Vector3::Angle(Forward(), Vector3::forward()), 45.0f, 0.01f);

    constraint->weight = 1.0f;
    // The new weight is already set, but a disabled behaviour does not apply it, so the angle
    // stays at 45 until it is enabled again.
    constraint->SetEnabled(false);
    StepFrames(1);
    EXPECT_NEAR(Vector3::Angle(Forward(), Vector3::forward()), 45.0f, 0.01f);
    constraint->SetEnabled(true);
    StepFrames(1);
    EXPECT_NEAR(Vector3::Angle(Forward(), Vector3::forward()), 90.0f, 0.01f);
}

TEST_F(LookAtConstraintTest, SourcesAreEditedByIndexAndABadIndexIsLogged) {
    Transform* a = Point("A", {1, 0, 0});
    Transform* b = Point("B", {0, 1, 0});
    EXPECT_EQ(constraint->AddSource({a, 1}), 0);
    EXPECT_EQ(constraint->AddSource({b, 2}), 1);
    constraint->SetSource(0, {b, 4});
    EXPECT_EQ(constraint->GetSource(0).sourceTransform.Get(), b);
    EXPECT_EQ(constraint->GetSource(0).weight, 4.0f);
    // The list is now b with 4, then b with 2. Removing the first moves the second down to index
    // 0, so its weight of 2 is what is read next.
    constraint->RemoveSource(0);
    EXPECT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->GetSource(0).weight, 2.0f);
    // Index 3 and index -1 are both out of range: each logs one error, the list keeps its single
    // entry, and the read returns a source without a transform.
    constraint->RemoveSource(3);
    EXPECT_EQ(constraint->GetSource(-1).sourceTransform.Get(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "no source at index"), 2);
    EXPECT_EQ(constraint->sourceCount(), 1);
}
