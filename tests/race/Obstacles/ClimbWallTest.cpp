// The climbing wall: the walking human climbs it and walks on over the top; any other
// shape bounces off and is put back before it.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "race/Obstacles/CameraFollower.h"
#include "tests/race/Obstacles/ObstacleFixture.h"

namespace {

constexpr float kFace = 2.0f;  // the wall's face, from the section's start
constexpr float kTop = 6.0f;

class ClimbWall : public ObstacleFixture {
protected:
    void SetUpRace(int racing = 1) {
        Race(ObstacleType::RockClimbingWall, racing);
        wall = InSection<CameraFollower>()[0];
        Settle();
    }
    void AgainstWall(VehicleController* r) {
        PlaceAt(r, kFace - RacerTemplate::NoseOf(static_cast<int>(r->currentVehicleType)) + 0.05f);
        Hold(r);
    }
    float Height(VehicleController* r) const { return r->transform()->position().y - sectionRoot->position().y; }
    bool ClimbingDone(VehicleController* r) const { return r->animator()->GetBool("isClimbingDone"); }

    CameraFollower* wall = nullptr;
};

TEST_F(ClimbWall, TheHumanClimbsToTheTopAndWalksOn) {
    SetUpRace();
    VehicleController* p = racers[0];
    AgainstWall(p);
    StepFrames(2);
    ASSERT_TRUE(wall->IsClimbing(p));
    EXPECT_FALSE(p->rigidbody->useGravity());
    EXPECT_FALSE(p->isClimb);
    EXPECT_EQ(wall->vehicleController.Get(), p);
    // Up at the wall's speed.
    float y = Height(p);
    StepFrames(10);
    EXPECT_NEAR(Height(p) - y, 10 * kFrame * wall->upSpeed, 0.02f);
    EXPECT_FALSE(ClimbingDone(p));

    for (int i = 0; i < 200 && !wall->climbed; ++i)
        StepFrames(1);
    ASSERT_TRUE(wall->climbed);
    EXPECT_GE(Height(p), kTop);
    EXPECT_TRUE(ClimbingDone(p));
    EXPECT_FALSE(p->_canSnap);
    EXPECT_TRUE(p->rigidbody->useGravity());
    // Over the edge, up and forward, then on along the top.
    float z = LocalZ(p);
    StepFrames(5);
    EXPECT_GT(LocalZ(p), z);
    for (int i = 0; i < 200 && wall->IsClimbing(p); ++i)
        StepFrames(1);
    EXPECT_FALSE(wall->IsClimbing(p));
    p->_targetSpeed = 4.0f;
    StepSeconds(1.0f);
    EXPECT_NEAR(Height(p), kTop, 0.3f);
    EXPECT_GT(LocalZ(p), kFace + 1.0f);
    // The wall lets the next climb begin after a while.
    StepSeconds(5.0f);
    EXPECT_FALSE(ClimbingDone(p));
}

TEST_F(ClimbWall, OtherShapesBounceOffToTheirPoints) {
    struct Case {
        VehicleType shape;
        float backTo;  // from the section's start
    };
    for (Case c :
         {Case{VehicleType::Car, -1.0f}, Case{VehicleType::Bulldozer, -1.0f}, Case{VehicleType::FireTruck, -2.0f}}) {
        SCOPED_TRACE(ToString(c.shape));
        ResetEngine();
        SetUpRace();
        VehicleController* p = racers[0];
        Shape(p, c.shape);
        PlaceAt(p, 0.0f);
        p->_targetSpeed = 6.0f;
        for (int i = 0; i < 100 && !(p->_currentSpeed == 0.0f && p->_targetSpeed == 0.0f); ++i)
            StepFrames(1);
        ASSERT_EQ(p->_targetSpeed, 0.0f);
        EXPECT_FALSE(p->_canSnap);
        EXPECT_FALSE(wall->IsClimbing(p));
        StepSeconds(0.55f);
        EXPECT_NEAR(LocalZ(p), c.backTo, 0.1f);
        EXPECT_LT(Height(p), 0.5f);
    }
}

TEST_F(ClimbWall, AHumanThatChangesShapeOnTheWayUpStopsAndIsPutBack) {
    SetUpRace();
    VehicleController* p = racers[0];
    AgainstWall(p);
    StepSeconds(0.3f);
    ASSERT_TRUE(wall->IsClimbing(p));
    ASSERT_GT(Height(p), 0.8f);
    Shape(p, VehicleType::Car);
    StepFrames(2);
    EXPECT_FALSE(wall->IsClimbing(p));
    EXPECT_EQ(p->_currentSpeed, 0.0f);
    EXPECT_FALSE(ClimbingDone(p));
    EXPECT_FALSE(wall->climbed);
    EXPECT_TRUE(p->rigidbody->useGravity());
    StepSeconds(1.0f);
    EXPECT_NEAR(LocalZ(p), -1.0f, 0.2f);
    EXPECT_LT(Height(p), 0.5f);
}

// However often the racer touches the wall anew on its way up, one climb carries it.
TEST_F(ClimbWall, OneClimbPerRacer) {
    SetUpRace();
    VehicleController* p = racers[0];
    AgainstWall(p);
    StepFrames(2);
    ASSERT_TRUE(wall->IsClimbing(p));
    int routines = World::Get().runningRoutineCount();
    for (int i = 0; i < 3; ++i) {
        // Off the wall for a frame; the climb puts it back against it and it touches again.
        Vector3 at = p->transform()->position();
        p->transform()->SetPosition({at.x, at.y, at.z - 0.5f});
        StepFrames(3);
    }
    EXPECT_EQ(World::Get().runningRoutineCount(), routines);
    for (int i = 0; i < 200 && wall->IsClimbing(p); ++i)
        StepFrames(1);
    EXPECT_TRUE(wall->climbed);
    EXPECT_EQ(World::Get().runningRoutineCount(), routines - 1);
}

TEST_F(ClimbWall, TwoHumansClimbSideBySide) {
    SetUpRace(2);
    for (VehicleController* r : racers) {
        AgainstWall(r);
        r->_targetSpeed = 4.0f;
    }
    StepFrames(2);
    for (VehicleController* r : racers)
        EXPECT_TRUE(wall->IsClimbing(r));
    StepSeconds(3.0f);
    for (VehicleController* r : racers) {
        EXPECT_FALSE(wall->IsClimbing(r));
        EXPECT_NEAR(Height(r), kTop, 0.3f);
        EXPECT_GT(LocalZ(r), kFace + 1.0f);
    }
}

}  // namespace
