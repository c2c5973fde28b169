/*
 * Moves a capsule character through small scenes of boxes and checks where it ends up and what it
 * reports touching. Each test starts from the fixture's ground and character, adds its obstacles
 * with Box, and mostly goes through Walk, which turns a direction into per-frame moves with
 * gravity. Many begin with a short walk in no direction, which lets the character settle on the
 * ground before the part under test.
 */
#include "engine/physics/CharacterController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {
class Character : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Box("Ground", {0, -0.5f, 0}, {60, 1, 60});
        GameObject* go = GameObject::Create("Character");
        cc = go->AddComponent<CharacterController>();
        // Raises the capsule's centre by 1, so the transform's position is at the feet, which
        // Feet() relies on. The ground's top lies at y = 0.
        cc->center = {0, 1, 0};
    }

    BoxCollider* Box(const std::string& name, Vector3 pos, Vector3 size, Vector3 euler = {}, int layer = 0,
                     bool trigger = false) {
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }

    // Walks along dir at speed with gravity for the given seconds, as the park character does.
    void Walk(Vector3 dir, float seconds, float speed = 3.0f) {
        float vy = 0.0f;
        for (float t = 0; t < seconds; t += kFrame) {
            vy -= 20.5f * kFrame;
            // Move takes a distance, not a speed, hence the factor kFrame on top of the one
            // already in vy.
            cc->Move((dir * speed + Vector3{0, vy, 0}) * kFrame);
            // Without this the fall speed would go on growing on the ground, to 41 units a second
            // after two seconds.
            if (cc->isGrounded()) vy = 0.0f;
        }
    }

    Vector3 Feet() const { return cc->transform()->position(); }

    CharacterController* cc = nullptr;
};
}  // namespace

TEST_F(Character, FallsOntoTheGroundAndStandsOnIt) {
    cc->transform()->SetPosition({0, 3, 0});
    Walk(Vector3::zero(), 1.5f);
    EXPECT_TRUE(cc->isGrounded());
    // It comes to rest a skin width above the surface, not on it.
    EXPECT_NEAR(Feet().y, cc->skinWidth, 0.02f);
    EXPECT_EQ(cc->collisionFlags() & CharacterController::Below, CharacterController::Below);
    // In the air it is not grounded.
    cc->transform()->SetPosition({0, 5, 0});
    cc->Move({0, -0.1f, 0});
    EXPECT_FALSE(cc->isGrounded());
}

TEST_F(Character, AWallStopsItAndAnAngledOneIsSlidAlong) {
    Box("Wall", {0, 1, 3}, {20, 2, 1});
    Walk({0, 0, 1}, 2.0f);
    // The wall's near face is at 3 - 0.5 = 2.5, and the capsule's axis stops a radius short of it,
    // plus at most the skin and a little slack.
    EXPECT_LT(Feet().z, 2.5f - cc->radius + 0.01f);
    EXPECT_GT(Feet().z, 2.5f - cc->radius - cc->skinWidth - 0.05f);
    EXPECT_NEAR(Feet().x, 0.0f, 1e-3f);
    EXPECT_EQ(cc->collisionFlags() & CharacterController::Sides, CharacterController::Sides);
    // Pushing diagonally into it slides along it.
    const float x = Feet().x;
    Walk(Vector3{1, 0, 1}.normalized(), 1.0f);
    // The x part of the push is 3 * 0.707, about 2.1 in one second, so 1 leaves room for loss
    // along the wall.
    EXPECT_GT(Feet().x, x + 1.0f);
    EXPECT_LT(Feet().z, 2.5f - cc->radius + 0.01f);
}

TEST_F(Character, ClimbsStepsUpToItsStepOffsetOnly) {
    struct Case {
        float stepHeight;
        bool climbed;
    };
    for (const Case& c : {Case{0.2f, true}, Case{0.5f, false}}) {
        ResetEngine();
        // The reset takes ground and character with it, so SetUp builds them again and points cc
        // at the new one.
        SetUp();
        Box("Step", {0, c.stepHeight / 2, 4}, {10, c.stepHeight, 4});
        Walk({0, 0, 0}, 0.3f);
        // The step spans z = 2 to 6, and two seconds at speed 3 cover 6 units. Past 2.5 the
        // character is on it; a longer walk could carry it off the far edge.
        Walk({0, 0, 1}, 2.0f);
        EXPECT_EQ(Feet().z > 2.5f, c.climbed) << c.stepHeight;
        EXPECT_EQ(Feet().y > c.stepHeight - 0.01f, c.climbed) << c.stepHeight;
        EXPECT_TRUE(cc->isGrounded()) << c.stepHeight;
    }
}

TEST_F(Character, WalksSlopesUpToItsLimit) {
    struct Case {
        float degrees;
        bool climbs;
    };
    for (const Case& c : {Case{25, true}, Case{60, false}}) {
        ResetEngine();
        SetUp();
        // The plank's centre lies 5 along the slope from its foot, lowered by half its thickness.
        // At 25 degrees that puts it near y = 2.0, z = 6.5.
        const float rad = c.degrees * Mathf::Deg2Rad;
        // A long plank from the ground at z = 2 rising towards +z.
        Box("Ramp", {0, std::sin(rad) * 5 - 0.1f, 2 + std::cos(rad) * 5}, {10, 0.2f, 10}, {-c.degrees, 0, 0});
        Walk({0, 0, 0}, 0.3f);
        Walk({0, 0, 1}, 2.0f);
        EXPECT_EQ(Feet().y > 1.0f, c.climbs) << c.degrees;
        if (!c.climbs) {
            EXPECT_LT(Feet().y, 0.5f) << c.degrees;
        }
    }
}

TEST_F(Character, IgnoresTriggersOwnCollidersAndMaskedLayers) {
    Box("Trigger", {0, 1, 2}, {10, 2, 1}, {}, 0, true);
    Box("OtherLayer", {0, 1, 4}, {10, 2, 1}, {}, 5);
    cc->gameObject()->AddComponent<CapsuleCollider>()->SetCenter({0, 1, 0});
    // Clears bit 5, the layer of the second box, and leaves the other layers solid.
    cc->collisionMask = ~(1 << 5);
    Walk({0, 0, 0}, 0.3f);
    Walk({0, 0, 1}, 3.0f);
    // Three seconds at speed 3 give about 9 units; the boxes end at z = 4.5, so passing 7 means
    // that neither held it up.
    EXPECT_GT(Feet().z, 7.0f);
    EXPECT_TRUE(cc->isGrounded());
}

TEST_F(Character, IsPushedOutOfABoxPlacedOnIt) {
    Walk({0, 0, 0}, 0.3f);
    // A block that appears overlapping the capsule's side.
    Box("Crate", {0.9f, 1, 0}, {1, 2, 2});
    // The move goes straight down, so a change in x can only come from being pushed out. The
    // crate's near face is at 0.9 - 0.5 = 0.4.
    cc->Move({0, -0.01f, 0});
    EXPECT_LT(Feet().x, 0.9f - 0.5f - cc->radius + 0.02f);
}

TEST_F(Character, TinyOrDisabledMovesDoNothing) {
    Walk({0, 0, 0}, 0.3f);
    const Vector3 at = Feet();
    cc->Move({0.0001f, 0, 0});
    // Compared exactly: a move this small must not shift the character at all, not even to settle
    // it on the ground.
    EXPECT_EQ(Feet(), at);
    cc->SetEnabled(false);
    cc->Move({1, 0, 0});
    EXPECT_EQ(Feet(), at);
}
