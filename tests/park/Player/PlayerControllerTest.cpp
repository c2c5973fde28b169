/*
 * Drives the player character with a held stick or through the controller's static calls, steps
 * the engine, and compares where the character stands and faces. All tests but the last start from
 * a character settled on the floor, with camera and stick in place. CanMove, the snap and the
 * forced move are reached through the class and not through an instance, so one test replaces the
 * character to check that they do not carry over. The last test needs no park: it resets the
 * engine itself and checks the animation blend against steps worked out by hand.
 */
#include "park/Player/PlayerController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "park/Animation/AnimationController.h"
#include "park/Triggers/ITriggerAble.h"
#include "tests/park/ParkFixture.h"

namespace {
class Walking : public ParkFixture {
protected:
    void SetUp() override {
        ParkFixture::SetUp();
        Floor();
        camera = MainCamera();
        stick = Stick();
        player = Character({0, 0, 0}, camera);
        StepFrames(3);  // settle on the floor; the joystick is found on the first frame
    }

    float Yaw() const { return player->transform()->eulerAngles().y; }
    Vector3 At() const { return player->transform()->position(); }

    Camera* camera = nullptr;
    Joystick* stick = nullptr;
    PlayerController* player = nullptr;
};

// Height is left out, so falling or settling does not count as distance walked.
float Flat(Vector3 a, Vector3 b) {
    return Vector2{a.x - b.x, a.z - b.z}.magnitude();
}
}  // namespace

TEST_F(Walking, ASlightPushWalksAtFullSpeedAlongTheCameraRelativeHeading) {
    struct Case {
        float cameraYaw;
        Vector2 stickDir;
        Vector3 expectedHeading;
    };
    // The first case pushes the stick by only 0.2 and the third by 0.5, yet both must cover the
    // same 3 units as the full push. In the second the camera is turned by 90 degrees, so stick
    // forward becomes world +x.
    for (const Case& c :
         {Case{0, {0, 0.2f}, {0, 0, 1}}, Case{90, {0, 1}, {1, 0, 0}}, Case{0, {-0.5f, 0}, {-1, 0, 0}}}) {
        camera->transform()->SetEulerAngles({30, c.cameraYaw, 0});
        // Facing the heading beforehand takes the turn out of the measurement; otherwise it could
        // bend the path or cost distance.
        player->transform()->SetRotation(Quaternion::LookRotation(c.expectedHeading));
        stick->Hold(c.stickDir);
        const Vector3 from = At();
        StepSeconds(1.0f);
        const Vector3 moved = At() - from;
        EXPECT_NEAR(Flat(At(), from), 3.0f, 0.1f) << c.cameraYaw;
        EXPECT_GT(Vector3::Dot(Vector3{moved.x, 0, moved.z}.normalized(), c.expectedHeading), 0.99f) << c.cameraYaw;
        EXPECT_TRUE(PlayerController::IsMoving);
        stick->Release();
        StepFrames(2);
        EXPECT_FALSE(PlayerController::IsMoving);
    }
}

TEST_F(Walking, TurnsTheShorterWayRound) {
    // From 350 to 10 degrees is 20 degrees through 0, or 340 the other way. The wrong way would
    // show after two frames as a yaw somewhat below 350, which the range check refuses.
    player->transform()->SetEulerAngles({0, 350, 0});
    camera->transform()->SetEulerAngles({30, 0, 0});
    // A heading of 10 degrees.
    stick->Hold({std::sin(10 * Mathf::Deg2Rad), std::cos(10 * Mathf::Deg2Rad)});
    StepFrames(2);
    const float yaw = Yaw();
    EXPECT_TRUE(yaw > 350.0f || yaw < 10.0f) << yaw;
    // Without this, a character that has not started to turn could pass on a yaw that rounds to
    // just beyond 350.
    EXPECT_NE(yaw, 350.0f);
    StepSeconds(1.0f);
    // DeltaAngle compares across the wrap at 360, so the result does not depend on how the yaw is
    // written.
    EXPECT_NEAR(Mathf::DeltaAngle(Yaw(), 10.0f), 0.0f, 0.5f);
}

TEST_F(Walking, CanMoveOffHoldsTheCharacterButAForcedMoveStillWalks) {
    player->transform()->SetPosition({0, 3, 0});  // in the air: no gravity either
    PlayerController::CanMove = false;
    stick->Hold({0, 1});
    StepSeconds(0.5f);
    EXPECT_EQ(At(), (Vector3{0, 3, 0}));
    camera->transform()->SetEulerAngles({30, 90, 0});
    player->transform()->SetEulerAngles({0, 90, 0});
    // CanMove is still false here. The direction is read relative to the camera, which now faces
    // +x, so {0, 0, 1} has to move the character along x and leave z alone.
    PlayerController::ForceMove(0.5f, {0, 0, 1});
    // A little longer than the forced 0.5 seconds, so the move is over when the position is kept
    // in stopped. At 3 units a second it covers about 1.5 units, above the 1.0 asked for.
    StepSeconds(0.6f);
    // Towards the camera's forward on the ground (+x), falling meanwhile.
    EXPECT_GT(At().x, 1.0f);
    EXPECT_NEAR(At().z, 0.0f, 0.05f);
    EXPECT_LT(At().y, 3.0f);
    const Vector3 stopped = At();
    StepSeconds(0.3f);
    EXPECT_NEAR(At().x, stopped.x, 1e-4f);
}

TEST_F(Walking, ASnapGlidesAtItsHeightThenHoldsUntilTheStickLeavesTheDeadZone) {
    Transform* point = GameObject::Create("SnapPoint")->transform();
    // The point lies 1.5 up on purpose: the snap must take over its x, z and yaw but keep the
    // character's own height.
    point->SetPosition({2, 1.5f, 1});
    point->SetEulerAngles({0, 90, 0});
    const float height = At().y;
    PlayerController::SetSnap(point, 0.5f);
    // Half of the 0.5 seconds, so x should be about halfway to 2; the wide bounds leave the exact
    // easing open.
    StepSeconds(0.25f);
    EXPECT_TRUE(PlayerController::isSnapping());
    EXPECT_GT(At().x, 0.5f);
    EXPECT_LT(At().x, 1.5f);
    EXPECT_EQ(At().y, height);
    StepSeconds(0.3f);
    EXPECT_FALSE(PlayerController::isSnapping());
    EXPECT_EQ(At(), (Vector3{2, height, 1}));
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    // A small push stays in the dead zone: the character holds still.
    stick->Hold({0, 0.3f});
    StepSeconds(0.5f);
    EXPECT_EQ(At(), (Vector3{2, height, 1}));
    // The dead zone after a snap ends somewhere between pushes of 0.3 and 0.5. It belongs to the
    // hold, since a push of 0.2 is enough for ordinary walking.
    stick->Hold({0, 0.5f});
    StepSeconds(0.3f);
    EXPECT_GT(Flat(At(), {2, 0, 1}), 0.5f);
}

TEST_F(Walking, SnapsWithoutTimeLandAtOnce) {
    // A zero or negative time must not be divided by or waited for: one frame has to finish the
    // snap. The second round starts from where the first one landed.
    for (float time : {0.0f, -1.0f}) {
        Transform* point = GameObject::Create("SnapPoint")->transform();
        point->SetPosition({At().x + 1, 0, At().z + 2});
        PlayerController::SetSnap(point, time);
        StepFrames(1);
        EXPECT_FALSE(PlayerController::isSnapping()) << time;
        EXPECT_NEAR(Flat(At(), point->position()), 0.0f, 1e-5f) << time;
    }
}

TEST_F(Walking, ANewCharacterStartsWithoutTheOldSnapOrForcedMove) {
    Transform* point = GameObject::Create("SnapPoint")->transform();
    point->SetPosition({5, 0, 5});
    // Ten seconds each, so both would still be running when the new character appears if they were
    // kept.
    PlayerController::SetSnap(point, 10.0f);
    PlayerController::ForceMove(10.0f, {1, 0, 0});
    StepFrames(2);
    Object::Destroy(player->gameObject());
    StepFrames(1);
    player = Character({0, 0, -5}, camera);
    StepFrames(5);
    EXPECT_FALSE(PlayerController::isSnapping());
    EXPECT_EQ(PlayerController::ForceMoveTime, 0.0f);
    EXPECT_NEAR(Flat(At(), {0, 0, -5}), 0.0f, 1e-4f);
    // The static references must have moved on to the new character; otherwise callers would reach
    // the destroyed one.
    EXPECT_EQ(PlayerController::instance.Get(), player);
    EXPECT_EQ(PlayerController::playerTransform.Get(), player->transform());
}

TEST_F(Walking, StandingOnTheGroundKeepsNoFallingSpeed) {
    // A ledge one unit high: after standing on it, walking off falls as from rest (about
    // 0.3 s), not with the speed of every second stood there.
    Box("Ledge", {0, 0.5f, 20}, {6, 1, 6});
    player->transform()->SetPosition({0, 1.2f, 20});
    StepSeconds(2.0f);
    ASSERT_TRUE(player->IsGrounded());
    ASSERT_NEAR(At().y, 1.0f + player->characterController->skinWidth, 0.02f);
    player->transform()->SetRotation(Quaternion::identity());
    stick->Hold({0, 1});
    float leftAt = -1, landedAt = -1;
    // The ledge ends at z = 23, so the walk from z = 20 takes about a second. The limit of 200
    // frames ends the loop if the character never lands, and the check on landedAt then reports
    // it.
    for (int i = 0; i < 200 && landedAt < 0; ++i) {
        StepFrames(1);
        if (leftAt < 0 && At().y < 0.95f) leftAt = Time::time();
        if (leftAt >= 0 && At().y < 0.1f) landedAt = Time::time();
    }
    ASSERT_GE(landedAt, 0.0f);
    // Two seconds of stored gravity at 9.81 would give nearly 20 units a second and cross the 0.85
    // units between the marks in about 0.04 seconds, far below this bound.
    EXPECT_GT(landedAt - leftAt, 0.15f);
}

namespace {
// Records the relay's calls.
class Touchable : public Behaviour, public ITriggerAble {
public:
    // Borrowed from the test and used without a null check, so it has to be set before the first
    // touch.
    std::vector<std::string>* lines = nullptr;
    void TriggerEnter(GameObject* o) override { lines->push_back("enter " + o->name); }
    void TriggerStay(GameObject* o) override { lines->push_back("stay " + o->name); }
    void TriggerExit(GameObject* o) override { lines->push_back("exit " + o->name); }
};
}  // namespace

TEST_F(Walking, TheRelayReachesOnlyTheTouchedObjectsOwnInterface) {
    std::vector<std::string> own, parent;
    BoxCollider* pad = Box("Pad", {0, 0.5f, 3}, {2, 1, 2}, true);
    pad->gameObject()->AddComponent<Touchable>()->lines = &own;
    // An interface on the parent of the touched collider is not called.
    GameObject* holder = GameObject::Create("Holder");
    holder->AddComponent<Touchable>()->lines = &parent;
    BoxCollider* child = Box("Child", {0, 0.5f, 6}, {2, 1, 2}, true);
    child->transform()->SetParent(holder->transform());
    // A trigger without any interface: the relay has to pass over it without failing.
    Box("Plain", {0, 0.5f, 9}, {2, 1, 2}, true);
    player->transform()->SetRotation(Quaternion::identity());
    stick->Hold({0, 1});
    // At 3 units a second this walks about 12 units, past the last trigger's far edge at z = 10,
    // so the exits happen too.
    StepSeconds(4.0f);
    ASSERT_GE(own.size(), 3u);
    EXPECT_EQ(own.front(), "enter Player");
    EXPECT_EQ(own[1], "stay Player");
    EXPECT_EQ(own.back(), "exit Player");
    EXPECT_TRUE(parent.empty());
}

TEST(CharacterAnimation, TheBlendEasesTowardsTheWalkAndBackToRest) {
    Engine::ResetForTests();
    GameObject* go = GameObject::Create("Figure");
    auto* animator = go->AddComponent<Animator>();
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"Speed", AnimatorControllerParameterType::Float});
    controller->parameters.push_back({"Holding", AnimatorControllerParameterType::Bool});
    animator->SetRuntimeAnimatorController(controller);
    auto* anim = go->AddComponent<AnimationController>();
    anim->maxMovementIndex = 3;
    // Sets the frame time that the blend uses; the expected values below are worked out for 0.02.
    Engine::StepFrame(0.02f);
    anim->PlayMovement(1.0f, 0.5f);
    EXPECT_NEAR(animator->GetFloat("Speed"), 3.0f * 0.5f, 1e-5f);  // 25 x 0.02 of the way to 3
    EXPECT_FALSE(anim->isInIdle());
    anim->PlayMovement(1.0f, 0.0f);
    // Going back to rest is slower: one step takes off a fifth, from 1.5 to 1.2, where the step
    // towards the walk covered half the way.
    EXPECT_NEAR(animator->GetFloat("Speed"), 1.5f * 0.8f, 1e-5f);
    // Idle follows the input and not the blended value, which is still 1.2 here.
    EXPECT_TRUE(anim->isInIdle());
    anim->movingType = MovingType::LerpMovement;
    anim->PlayMovement(1.0f, 0.7f);
    // In this mode the value is written straight through, with neither easing nor scaling by
    // maxMovementIndex.
    EXPECT_EQ(animator->GetFloat("Speed"), 0.7f);
    anim->Holding(true);
    EXPECT_TRUE(animator->GetBool("Holding"));
}
