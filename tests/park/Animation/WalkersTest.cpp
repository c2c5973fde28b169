/*
 * Checks the figures that move by themselves through the park: walkers going between waypoints,
 * riders on a spline, and a wagon following a cart. The tests place the points and obstacles, let
 * the engine run, and compare positions and the animator's Speed with times worked out from the
 * walking speed. Walkers alternate between a walk and a pause of random length, so waits are
 * chosen to fall before the shortest pause or after the longest.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "park/Animation/FollowDollyCart.h"
#include "park/Animation/WanderAI.h"
#include "park/Animation/WanderAIHelper.h"
#include "park/Animation/WanderAIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

// A layer index, as SetLayer takes it. The walker's obstacleLayer is a mask instead, so the index
// is shifted there.
constexpr int kPickablesLayer = 9;

// Speed starts at 0.5, which is neither the standing value 0 nor the walking value 1, so a test
// can see whether anything has written to it.
AnimatorControllerRef WalkerRig() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Speed", AnimatorControllerParameterType::Float, 0.5f},
                     {"IdleIndex", AnimatorControllerParameterType::Float, -1.0f}};
    c->layers = {{"Base", 1.0f, "Idle", {{"Idle", 1.0f, true, 1.0f, {}}}, {}, false}};
    return c;
}

class WalkersTest : public SceneFixture {
protected:
    Transform* Point(const std::string& name, Vector3 at) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }
    // The wandering points come first and the stopping points second. Both lists have the same
    // type, so the compiler won't notice a swap.
    WanderAI* Walker(Vector3 at, std::vector<Ref<Transform>> wandering, std::vector<Ref<Transform>> stopping) {
        BuildScope scope;
        GameObject* go = GameObject::Create("Walker");
        go->transform()->SetPosition(at);
        auto* animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(WalkerRig());
        auto* walker = go->AddComponent<WanderAI>();
        walker->animator = animator;
        walker->obstacleLayer = 1 << kPickablesLayer;
        walker->SetWaypoints(std::move(wandering), std::move(stopping));
        return walker;
    }
    float Speed(WanderAI* w) { return w->animator->GetFloat("Speed"); }
};

TEST_F(WalkersTest, AWalkerGoesToAStoppingPointIdlesThenWalksToAWanderingPoint) {
    Transform* stop = Point("Bench", {0, 0, 6});
    Transform* wander = Point("Fountain", {6, 0, 6});
    WanderAI* w = Walker({}, {wander}, {stop});
    StepFrames(1);
    // The first target comes from the stopping points and the next from the wandering ones. With
    // one point in each list the random choice is fixed.
    EXPECT_EQ(w->currentWaypoint.Get(), stop);
    EXPECT_TRUE(w->isWalking);
    EXPECT_FLOAT_EQ(Speed(w), 0.5f) << "the first walk leaves the animator's own value";
    StepSeconds(1.9f);  // 6 units at 3 per second
    EXPECT_LT((w->transform()->position() - stop->position()).magnitude(), 0.3f);
    // The 6 units take about 2 s, so the walk is over by now and the pause has begun.
    StepSeconds(0.2f);
    EXPECT_FALSE(w->isWalking);
    EXPECT_FLOAT_EQ(Speed(w), 0.0f);
    const Vector3 idleAt = w->transform()->position();
    StepSeconds(1.9f);  // the idle lasts 2 to 5 seconds
    EXPECT_FALSE(w->isWalking);
    EXPECT_EQ(w->transform()->position(), idleAt);
    // Together with the 1.9 s before, this makes 5.1 s, longer than the longest pause of 5 s.
    StepSeconds(3.2f);
    EXPECT_TRUE(w->isWalking);
    EXPECT_EQ(w->currentWaypoint.Get(), wander);
    EXPECT_FLOAT_EQ(Speed(w), 1.0f);
    // A turn to the right: it arcs over rather than turning on the spot, and gets there.
    StepSeconds(6.0f);
    EXPECT_LT((w->transform()->position() - wander->position()).magnitude(), 0.2f);
}

TEST_F(WalkersTest, APickableInTheWayEndsTheWalkAtOnceAndOtherObstaclesDoNot) {
    Transform* stop = Point("Bench", {0, 0, 10});
    Transform* wander = Point("Fountain", {0, 0, -10});
    auto blocker = [&](const std::string& tag, int layer) {
        BuildScope scope;
        GameObject* go = GameObject::Create("Crate");
        go->transform()->SetPosition({0, 0, 5});
        go->SetTag(tag);
        go->SetLayer(layer);
        // Reaches from z 4 to z 6 around its centre at 5, right across the straight line to the
        // bench.
        go->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
        return go;
    };
    GameObject* crate = blocker("Pickables", kPickablesLayer);
    WanderAI* w = Walker({}, {wander}, {stop});
    StepFrames(3);
    EXPECT_FALSE(w->isWalking);
    EXPECT_FLOAT_EQ(Speed(w), 0.0f);
    // The walker hasn't moved at all, so it looks ahead far enough to see the crate's near side 4
    // units away before its first step.
    EXPECT_EQ(w->transform()->position(), Vector3::zero());
    Object::Destroy(crate);
    // Outlasts the longest pause. The blocked walk counts as finished: the walker goes on to the
    // fountain and does not try the bench again, although the crate is gone.
    StepSeconds(5.1f);
    EXPECT_TRUE(w->isWalking);
    EXPECT_EQ(w->currentWaypoint.Get(), wander);

    // Untagged, or on a layer the walker does not look at: walked through.
    Engine::ResetForTests();
    stop = Point("Bench", {0, 0, 10});
    blocker("Untagged", kPickablesLayer);
    // One crate has the right layer without the tag, the other the tag on another layer. A walker
    // is stopped only when both match.
    GameObject* other = blocker("Pickables", 3);
    other->transform()->SetPosition({0, 0, 7});
    // The same point serves in both lists, because a walker with either list empty does not move.
    w = Walker({}, {stop}, {stop});
    StepSeconds(1.0f);
    EXPECT_TRUE(w->isWalking);
    // One second at 3 units per second brings it to about z 3, while a pickable in the way would
    // have kept it at 0.
    EXPECT_GT(w->transform()->position().z, 2.5f);
}

TEST_F(WalkersTest, AWalkerWithoutWaypointsSaysSoAndStandsStill) {
    Transform* stop = Point("Bench", {0, 0, 6});
    // One walker lacks wandering points and the other stopping points, so either gap alone is
    // enough to keep it standing.
    WanderAI* a = Walker({1, 0, 0}, {}, {stop});
    WanderAI* b = Walker({2, 0, 0}, {stop}, {});
    // Renamed after the walker is built, yet the message carries the new name, so the error is
    // logged once frames run and not at creation.
    b->gameObject()->name = "Walker2";
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Waypoints are not set for WanderAI: Walker"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Waypoints are not set for WanderAI: Walker2"));
    EXPECT_EQ(a->transform()->position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(b->transform()->position(), (Vector3{2, 0, 0}));
}

TEST_F(WalkersTest, TheManagerMakesTwentyWalkersAtTheSpawnPointWithItsWaypoints) {
    Transform* spawn = Point("Spawn", {4, 0, -2});
    // The turn is there to show that walkers take the position of the spawn point but not its
    // rotation.
    spawn->SetEulerAngles({0, 45, 0});
    std::vector<Ref<Transform>> wandering{Point("W1", {10, 0, 10}), Point("W2", {-10, 0, 10})};
    // A single stopping point makes the first target certain for all twenty walkers.
    std::vector<Ref<Transform>> stopping{Point("S1", {0, 0, 20})};
    WanderAIManager* manager = nullptr;
    {
        BuildScope scope;
        manager = GameObject::Create("WanderAIManager")->AddComponent<WanderAIManager>();
        manager->wanderAIPrefab = Prefab("Wanderer", [] {
            GameObject* go = GameObject::Create("Wanderer");
            go->AddComponent<Animator>()->SetRuntimeAnimatorController(WalkerRig());
            go->AddComponent<WanderAI>()->animator = go->GetComponent<Animator>();
            return go;
        });
        manager->spawnTransform = spawn;
        manager->wanderingWaypoints = wandering;
        manager->stoppingWaypoints = stopping;
    }
    // One frame is enough to make the walkers, and they have not left the spawn point yet, so
    // their positions can be compared exactly.
    StepFrames(1);
    ASSERT_EQ(manager->wanderAIs.size(), 20u);
    for (const Ref<WanderAI>& w : manager->wanderAIs) {
        EXPECT_EQ(w->transform()->position(), spawn->position());
        EXPECT_NEAR(Quaternion::Angle(w->transform()->rotation(), Quaternion::identity()), 0.0f, 1e-3f);
        EXPECT_EQ(w->wanderingWaypoints.size(), 2u);
        EXPECT_EQ(w->stoppingWaypoints.size(), 1u);
    }
    StepFrames(2);
    for (const Ref<WanderAI>& w : manager->wanderAIs)
        EXPECT_EQ(w->currentWaypoint.Get(), stopping[0].Get());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// Puts a rider on a straight path 100 units long. At 2 units per second the ten seconds of the
// test cover about 20 units, so the path's end plays no part.
class RiderTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        BuildScope scope;
        GameObject* path = GameObject::Create("Path");
        auto* spline = path->AddComponent<Spline>();
        spline->SetType(Spline::Type::Linear);
        spline->SetPoints({{0, 0, 0}, {0, 0, 100}});
        GameObject* go = GameObject::Create("Rider");
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(WalkerRig());
        follower = go->AddComponent<SplineFollower>();
        follower->spline = spline;
        follower->followSpeed = 2.0f;
        // Its animator is left unset on purpose, as the test checks that the helper finds the one
        // on its own object.
        helper = go->AddComponent<WanderAIHelper>();
        helper->splineFollower = follower;
    }
    Animator* animator = nullptr;
    SplineFollower* follower = nullptr;
    WanderAIHelper* helper = nullptr;
};

TEST_F(RiderTest, AnIdlePauseEndsWalkingBackAndRidingBackwardsIsAlwaysWalking) {
    StepFrames(1);
    EXPECT_EQ(helper->animator.Get(), animator) << "it takes its own animator";
    helper->PlayIdleAnimation();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    // The variant is random, so any of the three is accepted.
    const float idle = animator->GetFloat("IdleIndex");
    EXPECT_TRUE(idle == 0.0f || idle == 1.0f || idle == 2.0f) << idle;
    StepSeconds(2.9f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(follower->wrapMode, SplineFollower::Wrap::Default);
    // The pause is somewhere between 2.9 s and 10.1 s long. Its end sets the index to 3, outside
    // the idle variants, starts the walk and changes the spline's wrap mode to ping-pong.
    StepSeconds(7.2f);
    EXPECT_FLOAT_EQ(animator->GetFloat("IdleIndex"), 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    EXPECT_EQ(follower->wrapMode, SplineFollower::Wrap::PingPong);

    // Forwards, a standing figure is left as it is; backwards it walks.
    animator->SetFloat("Speed", 0.0f);
    StepFrames(3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    // A negative speed means riding backwards, and then a Speed of 0 is overwritten within a
    // frame. Code that wants the figure to stand has to deal with that direction as well.
    follower->followSpeed = -2.0f;
    StepFrames(1);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Log, "Speed value 0"));
}

class CartTest : public SceneFixture {};

// The chosen axes take the cart's angles and the others keep the wagon's own: XZ gives 40 from the
// cart, 20 of its own and 60 from the cart. Rotation is taken over whole within one frame, while
// the position closes in at a fixed speed.
TEST_F(CartTest, TheFollowerClosesOnTheCartAtItsSpeedAndTakesTheChosenAngles) {
    struct Case {
        RotationAxis axis;
        Vector3 expected;  // Euler angles after one frame, from own (10, 20, 30) and cart (40, 50, 60)
    };
    for (Case c : {Case{RotationAxis::None, {10, 20, 30}}, Case{RotationAxis::All, {40, 50, 60}},
                   Case{RotationAxis::X, {40, 20, 30}}, Case{RotationAxis::Y, {10, 50, 30}},
                   Case{RotationAxis::Z, {10, 20, 60}}, Case{RotationAxis::XY, {40, 50, 30}},
                   Case{RotationAxis::XZ, {40, 20, 60}}, Case{RotationAxis::YZ, {10, 50, 60}}}) {
        // Every case starts from an empty engine, so the pointers are declared inside the loop.
        Engine::ResetForTests();
        FollowDollyCart* follow = nullptr;
        Transform* cart = nullptr;
        {
            BuildScope scope;
            cart = GameObject::Create("Cart")->transform();
            cart->SetPosition({0, 0, 10});
            cart->SetEulerAngles({40, 50, 60});
            GameObject* go = GameObject::Create("Wagon");
            go->transform()->SetEulerAngles({10, 20, 30});
            follow = go->AddComponent<FollowDollyCart>();
            follow->dollyCart = cart;
            follow->followingSpeed = 5.0f;
            follow->zOffset = -2.0f;
            follow->followRotation = c.axis;
        }
        StepFrames(1);
        const Vector3 e = follow->transform()->eulerAngles();
        EXPECT_NEAR(e.x, c.expected.x, 1e-2f) << static_cast<int>(c.axis);
        EXPECT_NEAR(e.y, c.expected.y, 1e-2f) << static_cast<int>(c.axis);
        EXPECT_NEAR(e.z, c.expected.z, 1e-2f) << static_cast<int>(c.axis);
        // One frame of 5 per second towards the cart's point 2 units behind it.
        EXPECT_NEAR(follow->transform()->position().z, 0.1f, 1e-4f);
    }
}

TEST_F(CartTest, WithoutACartOrOnceThereItStays) {
    FollowDollyCart* follow = nullptr;
    Transform* cart = nullptr;
    {
        BuildScope scope;
        cart = GameObject::Create("Cart")->transform();
        GameObject* go = GameObject::Create("Wagon");
        go->transform()->SetPosition({1, 2, 3});
        follow = go->AddComponent<FollowDollyCart>();
        follow->followingSpeed = 5.0f;
    }
    // With no cart set, the wagon has to stay where it is and not head for the origin.
    StepFrames(3);
    EXPECT_EQ(follow->transform()->position(), (Vector3{1, 2, 3}));
    // The cart now stands exactly on the wagon, so the way to go has no length. The position must
    // stay exactly the same, without drift or an invalid number from a direction of zero length.
    cart->SetPosition({1, 2, 3});
    follow->dollyCart = cart;
    StepFrames(3);
    EXPECT_EQ(follow->transform()->position(), (Vector3{1, 2, 3}));
}

}  // namespace
