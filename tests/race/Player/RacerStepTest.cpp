// The racer's physics step against scripted sensing.

#include <cmath>

#include "engine/animation/Animator.h"
#include "foundation/AddOns/Prefs.h"
#include "race/Camera/CameraController.h"
#include "tests/race/Player/RacerFixture.h"

namespace {

// How many fixed steps it takes float accumulation of `per` to reach `limit`.
int StepsToReach(float per, float limit) {
    // The sum is built by repeated float addition, as a timer advanced once per step would build
    // it, so its rounding is reproduced too. Dividing limit by per could be off by one step.
    // StepsToReach(0.25, 1) gives 4.
    float t = 0.0f;
    int n = 0;
    // Reaching the limit exactly ends the count. per must be positive, or the loop would not end.
    while (t < limit) {
        t += per;
        ++n;
    }
    return n;
}
// For timers that run as a share from 0 to 1: a ramp of 0.35 s grows by 0.02 / 0.35, about 0.057 a
// step, and is full on the 18th step.
int StepsToOne(float per) {
    return StepsToReach(per, 1.0f);
}

class RacerStep : public RacerFixture {};

// The step that senses the new ground already advances the ramp once, so the speed has moved by dt
// / rampTime of the difference when that step is over. Both ends of the ramp are table speeds: the
// road's as the start, the slope's as the target.
TEST_F(RacerStep, ADownSensedChangeRampsOverTheShapesTime) {
    struct Case {
        VehicleType shape;
        float rampTime;
    };
    for (Case c : {Case{VehicleType::Car, 0.7f}, Case{VehicleType::SpikesCar, 0.7f}, Case{VehicleType::Human, 0.35f},
                   Case{VehicleType::Bicycle, 0.35f}}) {
        SCOPED_TRACE(std::string(ToString(c.shape)));
        // Each case starts from a fresh engine, so the scripted queries are handed to Physics
        // again before the racer is built.
        ResetEngine();
        Physics::SetQueries(&sensing);
        VehicleController* r = Racer(false);
        Settle(r, c.shape, ObstacleType::Road);
        float from = r->currentVehicleStats.SpeedOn(ObstacleType::Road);
        float to = r->currentVehicleStats.SpeedOn(ObstacleType::SlopeRoad);
        StepFrames(1);
        Down(ObstacleType::SlopeRoad);
        StepFrames(1);
        EXPECT_EQ(r->currentObstacle.obstacleType, ObstacleType::SlopeRoad);
        EXPECT_EQ(r->previousObstacle.obstacleType, ObstacleType::Road);
        EXPECT_FLOAT_EQ(r->speedTime, c.rampTime);
        EXPECT_FLOAT_EQ(r->_previousSpeed, from);
        EXPECT_FLOAT_EQ(r->_targetSpeed, to);
        EXPECT_NEAR(r->_currentSpeed, from + (to - from) * dt / c.rampTime, 1e-4f);
        int steps = StepsToOne(dt / c.rampTime);
        // One ramp step has been taken already, so this stops one short of the end. For the
        // human's 18 steps that is 1 + 16 = 17, with the speed still off its target; the next step
        // lands on it and puts the timer back to 0.
        StepFrames(steps - 2);
        EXPECT_NE(r->_currentSpeed, to);
        StepFrames(1);
        EXPECT_FLOAT_EQ(r->_currentSpeed, to);
        EXPECT_FLOAT_EQ(r->speedTimerT, 0.0f);
    }
}

// A section sensed in front replaces the target speed but neither restarts the timer nor sets a
// new ramp time. It takes over a ramp that is already partly run.
TEST_F(RacerStep, AFrontSensedChangeKeepsTheRampOfTheLastDownSensedOne) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Human, ObstacleType::Road);
    StepFrames(1);
    Down(ObstacleType::SlopeRoad);  // human: 10 to 8 over 0.35 s
    StepFrames(5);
    float before = r->speedTimerT;
    EXPECT_NEAR(before, 5 * dt / 0.35f, 1e-5f);
    Ahead(r, ObstacleType::WaterPond, 0.9f);  // the human cannot swim: 0
    StepFrames(1);
    EXPECT_EQ(r->currentObstacle.obstacleType, ObstacleType::WaterPond);
    EXPECT_FLOAT_EQ(r->speedTime, 0.35f);
    // The new ramp starts from the old target, 8, and not from the speed reached by then, which is
    // about 9.43 after five of the steps from 10 to 8.
    EXPECT_FLOAT_EQ(r->_previousSpeed, 8.0f);
    EXPECT_FLOAT_EQ(r->_targetSpeed, 0.0f);
    // The timer runs on from 5 to 6 steps, about 0.343, so the speed drops within this one step to
    // about 8 * 0.657 = 5.26.
    EXPECT_NEAR(r->speedTimerT, before + dt / 0.35f, 1e-5f);
    EXPECT_NEAR(r->_currentSpeed, 8.0f * (1.0f - r->speedTimerT), 1e-4f);
}

// Two records are told apart here: CurrentFrontObstacle is what the front cast last reported,
// while currentObstacle is the section that sets the speed. The first can name a section well
// before the second does.
TEST_F(RacerStep, ABlockingSectionCountsAsInFrontOnlyWithinAUnitOfItsStoppingPoint) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Human, ObstacleType::Road);
    StepFrames(1);

    Marker far = Ahead(r, ObstacleType::Stairs, 5.0f, 5.0f);
    StepFrames(1);
    EXPECT_EQ(r->CurrentFrontObstacle.obstacleType, ObstacleType::Stairs);  // recorded up to 10 ahead
    EXPECT_EQ(r->currentObstacle.obstacleType, ObstacleType::Road);
    sensing.front->distance = 10.5f;  // beyond the cast
    // The answer lies past the cast's length, so the cast reports nothing. A miss leaves the last
    // record in place, which is why the stairs are still named afterwards.
    Ahead(r, ObstacleType::Snow, 0.5f, 10.5f);
    StepFrames(1);
    EXPECT_EQ(r->CurrentFrontObstacle.obstacleType, ObstacleType::Stairs);

    // Plain roads and sections without a stopping point never count, however close.
    Ahead(r, ObstacleType::Road2, 0.5f);
    StepFrames(1);
    EXPECT_EQ(r->CurrentFrontObstacle.obstacleType, ObstacleType::Stairs);
    // Snow can block, but with no stopping point there is nothing to measure the distance to, so
    // the racer stays on its road even with the marker half a unit away.
    Marker noStop = MakeMarker(ObstacleType::Snow, false);
    sensing.front = ScriptedSensing::Answer{noStop.collider, 0.5f};
    StepFrames(1);
    EXPECT_EQ(r->currentObstacle.obstacleType, ObstacleType::Road);

    sensing.front = ScriptedSensing::Answer{far.collider, 1.0f};
    // The racer has moved on during the steps above, so the stairs' stopping point is set afresh
    // from where the nose is now.
    PlaceStop(r, far, 0.9f);
    StepFrames(1);
    EXPECT_EQ(r->currentObstacle.obstacleType, ObstacleType::Stairs);
    EXPECT_EQ(r->currentObstacle.stoppingPoint, far.stop);
}

// The change from road to finish is a special case for the two boats: the section is recorded, but
// the target speed stays and the rest of that step, movement and fall limit included, is left out.
// The step after it runs in full again.
TEST_F(RacerStep, BoatsKeepTheirSpeedFromRoadToTheFinishAndSitOutThatStep) {
    for (VehicleType shape : {VehicleType::Boat, VehicleType::KayakBoat}) {
        SCOPED_TRACE(std::string(ToString(shape)));
        ResetEngine();
        Physics::SetQueries(&sensing);
        VehicleController* r = Racer(false);
        Settle(r, shape, ObstacleType::Road);
        StepFrames(1);
        float speed = r->_targetSpeed;
        float z = Z(r);
        // A fall far beyond the limit of 40 makes the limit visible. The skipped step leaves it
        // near -100; the next one raises it to -40, and gravity then adds about 0.2, which is
        // within the -40.5 allowed below.
        r->rigidbody->SetVelocity({0, -100, 0});
        Down(ObstacleType::FinishPoint);
        StepFrames(1);
        EXPECT_EQ(r->currentObstacle.obstacleType, ObstacleType::FinishPoint);
        EXPECT_EQ(r->previousObstacle.obstacleType, ObstacleType::Road);
        EXPECT_FLOAT_EQ(r->_targetSpeed, speed);
        EXPECT_FLOAT_EQ(Z(r), z);                       // no movement in that step
        EXPECT_LT(r->rigidbody->velocity().y, -99.0f);  // and no fall-speed floor
        StepFrames(1);
        EXPECT_GT(Z(r), z);
        EXPECT_GE(r->rigidbody->velocity().y, -40.5f);
    }
    // A car takes the same change like any other.
    ResetEngine();
    Physics::SetQueries(&sensing);
    VehicleController* car = Racer(false);
    Settle(car, VehicleType::Car, ObstacleType::Road);
    StepFrames(1);
    float z = Z(car);
    Down(ObstacleType::FinishPoint);
    StepFrames(1);
    EXPECT_GT(Z(car), z);
}

// Easing depends on shape and gap together. The bicycle eases at 0.9 but not at 0.7, the drill
// still does at 0.5, and the car does not even at 0.9.
TEST_F(RacerStep, TheBicycleAndTheDrillEaseUpToTheirStoppingPointWhileOthersStopAtOnce) {
    struct Case {
        VehicleType shape;
        ObstacleType section;
        float gap;
        bool eases;
    };
    for (Case c : {Case{VehicleType::Bicycle, ObstacleType::WoodPlank, 0.9f, true},
                   Case{VehicleType::Drill, ObstacleType::StoneWall, 0.5f, true},
                   Case{VehicleType::Bicycle, ObstacleType::WoodPlank, 0.7f, false},
                   Case{VehicleType::Car, ObstacleType::WaterPond, 0.9f, false}}) {
        SCOPED_TRACE(std::string(ToString(c.shape)) + " gap " + std::to_string(c.gap));
        ResetEngine();
        Physics::SetQueries(&sensing);
        VehicleController* r = Racer(false);
        Settle(r, c.shape, ObstacleType::Road);
        // A drill that is not yet deployed stands still, so it is marked as deployed to let the
        // approach be measured.
        r->isDrillInitialized = true;
        StepFrames(1);
        float z = Z(r);
        float current = r->_currentSpeed;
        // The expected values below assume that no ramp is under way, so that this step's ramp
        // starts at 0.
        ASSERT_FLOAT_EQ(r->speedTimerT, 0.0f);
        float left = r->currentVehicleStats.SpeedOn(ObstacleType::Road);
        float target = r->currentVehicleStats.SpeedOn(c.section);
        Ahead(r, c.section, c.gap);
        StepFrames(1);
        EXPECT_EQ(r->_canSnap, c.eases);
        if (c.eases) {
            // The ramp of this step runs first (the drill speeds up from 8 to 10).
            float ramped = current + (target - current) * Mathf::Clamp01(dt / r->speedTime);
            float k = Mathf::Clamp01(r->stopCurve.Evaluate(2 * dt));
            // The step covers a share of the remaining gap, not a fixed length: speed * 3 * dt. At
            // a speed of 10 that is 0.6 of the gap, or 0.3 units of a gap of 0.5. The speed itself
            // is blended by the stop curve from the ramped value towards the road speed.
            float expected = c.gap * ((ramped + (left - ramped) * k) * 3 * dt);
            EXPECT_NEAR(Z(r) - z, expected, 1e-4f);
        } else {
            // Without an approach and with no ramp under way, the section's table speed holds from
            // the sensing step on, and the racer moves by it in that same step.
            EXPECT_FLOAT_EQ(r->_currentSpeed, target);
            EXPECT_NEAR(Z(r) - z, target * dt, 1e-4f);
        }
    }
}

// The approach clock gains 2 * dt a step, 0.04, and so reaches 1 after about 25 steps, half a
// second.
TEST_F(RacerStep, TheApproachLastsAtMostHalfASecond) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Bicycle, ObstacleType::Road);
    StepFrames(1);
    Marker m = Ahead(r, ObstacleType::WoodPlank, 0.9f);
    // The loop's bound of 100 steps lies far above the expected count, so an approach that did not
    // end would fail the check below instead of hanging the test.
    int steps = 0;
    do {
        StepFrames(1);
        PlaceStop(r, m, 0.9f);  // the point keeps its distance: only time ends the approach
        ++steps;
    } while (r->_canSnap && steps < 100);
    // Half a second of approach steps, then the step that ends it.
    EXPECT_EQ(steps, StepsToOne(2 * dt) + 1);
    EXPECT_FLOAT_EQ(r->_currentSpeed, r->_targetSpeed);
}

// The approach holds the racer's own move only while the stopping point is in front: a
// front cast that loses it (its origin has come inside the marker, which a cast does not
// report) ends the approach, and the racer moves on at its target speed instead of
// standing there for good (a bicycle upgraded past level 2 met a plank that way).
TEST_F(RacerStep, AnApproachWhoseStoppingPointIsLostEndsAndTheRacerMovesOn) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Bicycle, ObstacleType::Road);
    StepFrames(1);
    Ahead(r, ObstacleType::WoodPlank, 0.9f);
    StepFrames(1);
    ASSERT_TRUE(r->_canSnap);
    // The front answer goes away while the ground turns into the plank, as when the racer has come
    // onto the section itself.
    sensing.front.reset();
    Down(ObstacleType::WoodPlank);
    StepFrames(2);
    EXPECT_FALSE(r->_canSnap);
    const float z = Z(r);
    StepFrames(10);
    // Ten steps at the plank's table speed show that the racer drives on by its own move and has
    // not just had its approach flag cleared.
    EXPECT_NEAR(Z(r) - z, 10 * dt * r->currentVehicleStats.SpeedOn(ObstacleType::WoodPlank), 0.05f);
}

// At every distance within a unit of the stopping point: inside the drill's margin of
// 0.25, and beyond it, where a deployed drill eases in along the snap approach.
TEST_F(RacerStep, FreshlyChosenShapesStandStillUntilDeployed) {
    // Deployment is timed by a share that gains dt a step and is full after one second, about 50
    // steps. The racer moves in the step that fills it, so one step fewer is counted as still.
    struct Case {
        VehicleType shape;
        ObstacleType facing;
        float gap;
    };
    for (Case c : {Case{VehicleType::Drill, ObstacleType::StoneWall, 0.2f},
                   Case{VehicleType::Drill, ObstacleType::StoneWall, 0.5f},
                   Case{VehicleType::Drill, ObstacleType::StoneWall, 0.95f},
                   Case{VehicleType::SpikesCar, ObstacleType::Balloon, 0.5f},
                   Case{VehicleType::SpikesCar, ObstacleType::Balloon, 0.95f},
                   Case{VehicleType::Bulldozer, ObstacleType::Boulder, 0.2f},
                   Case{VehicleType::Bulldozer, ObstacleType::Boulder, 0.95f},
                   Case{VehicleType::Glider, ObstacleType::GliderRoad, 0.5f}}) {
        SCOPED_TRACE(std::string(ToString(c.shape)) + " gap " + std::to_string(c.gap));
        ResetEngine();
        Physics::SetQueries(&sensing);
        VehicleController* r = Racer(false, {c.shape});
        Settle(r, VehicleType::Human, ObstacleType::Road);
        StepFrames(1);
        // The racer settles as a human first and changes shape here, because it is the change that
        // starts the deployment.
        r->UpdateVehicle(c.shape);
        // 5 units off: the glider, once deployed, glides on at a quarter of its speed.
        Marker m = Ahead(r, c.facing, c.gap, 5.0f);
        int still = 0;
        float z = Z(r);
        for (int i = 0; i < 80; ++i) {
            StepFrames(1);
            PlaceStop(r, m, c.gap);
            // The comparison is exact on purpose: the slightest creep towards the stopping point
            // ends the count early and fails the case.
            if (Z(r) != z) break;
            ++still;
        }
        // Deployed on the step its timer reaches 1, and moving in that same step.
        EXPECT_EQ(still, StepsToOne(dt / 1.0f) - 1);
    }
}

// Two reasons for standing still on a section are covered: a hold that runs out by itself, and a
// hit that lasts as long as its flag is set.
TEST_F(RacerStep, TheMonsterTruckHoldsOnSmashedCarsAndAHitHumanIsPushedBack) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Human, ObstacleType::Road);
    StepFrames(1);
    r->UpdateVehicle(VehicleType::MonsterTruck);
    Down(ObstacleType::SmashedVehiclesRoad);
    StepFrames(2);
    float z = Z(r);
    StepFrames(10);
    EXPECT_FLOAT_EQ(Z(r), z);
    // The truck was still held 12 steps after the change of ground; 50 steps later, at 1.24 s, the
    // hold is over and it has moved.
    StepFrames(50);
    EXPECT_GT(Z(r), z);

    r->UpdateVehicle(VehicleType::Human);
    Down(ObstacleType::Road);
    StepFrames(3);
    r->isHumanHitTheBalloon = true;
    z = Z(r);
    StepFrames(5);
    EXPECT_FLOAT_EQ(Z(r), z);
    // The hit alone only stops the human. With this second flag it slides back by moveBackForce *
    // dt, 0.08 a step, or 0.4 over the five steps.
    r->isVehicleMovingBack = true;
    r->moveBackForce = 4.0f;
    StepFrames(5);
    EXPECT_NEAR(Z(r), z - 5 * 4.0f * dt, 1e-4f);
}

// The sandbox has no track, so the body really falls, while the scripted ground answer goes on
// telling the racer that it is on a road.
TEST_F(RacerStep, NoRacerFallsFasterThanFortyUnitsASecond) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Car, ObstacleType::Road);
    float y = r->transform()->position().y;
    float fastestDrop = 0.0f;
    for (int i = 0; i < 400; ++i) {  // free fall reaches 40 after about 4 s
        StepFrames(1);
        float now = r->transform()->position().y;
        fastestDrop = std::max(fastestDrop, y - now);
        y = now;
    }
    // The floor is set before each step; gravity adds one step's worth on top.
    EXPECT_LE(fastestDrop, (40.0f + 9.81f * dt) * dt + 1e-4f);
    // The lower side of the check matters as well: it shows that the limit was reached. The
    // largest drop is 40.1962 * 0.02, about 0.804 units in a step.
    EXPECT_NEAR(fastestDrop, (40.0f + 9.81f * dt) * dt, 1e-3f);
}

// The allowed pitches are 0 to 55 and 320 up to a full turn. An angle in the gap goes to the limit
// on its side: 60 and 100 become 55, 280 and 300 become 320.
TEST_F(RacerStep, PitchIsKeptBetween320And55Degrees) {
    VehicleController* r = Racer(false);
    struct Case {
        float pitch, expected;
    };
    for (Case c :
         {Case{300, 320}, Case{280, 320}, Case{100, 55}, Case{60, 55}, Case{30, 30}, Case{340, 340}, Case{0, 0}}) {
        SCOPED_TRACE(c.pitch);
        r->transform()->SetLocalEulerAngles({c.pitch, 0, 0});
        StepFrames(1);
        Vector3 e = r->transform()->localEulerAngles();
        EXPECT_NEAR(std::fmod(e.x + 360.0f, 360.0f), c.expected, 1e-2f);
        // Adding 1 before the wrap and taking it off afterwards keeps a yaw just below a full turn
        // close to zero: 359.99 becomes -0.01 instead of failing.
        EXPECT_NEAR(std::fmod(e.y + 1.0f, 360.0f) - 1.0f, 0.0f, 1e-2f);
    }
}

// In these cases a level from 2 to 11 adds 2 percent of the table speed per level, so level 5
// gives 10 * 1.10 = 11. Levels 0 and 1 give the plain table speed, and 500 counts as 11. A section
// with speed 0 stays at 0 whatever the level.
TEST_F(RacerStep, ThePlayersSpeedFollowsTheSavedUpgradeLevel) {
    VehicleController* r = Racer(true);
    r->InitializeVehicle(VehicleType::Human);  // Road: 10 in the table
    struct Case {
        int level;
        ObstacleType section;
        float expected;
    };
    for (Case c : {Case{1, ObstacleType::Road, 10}, Case{5, ObstacleType::Road, 11}, Case{0, ObstacleType::Road, 10},
                   Case{2, ObstacleType::Road, 10.4f}, Case{11, ObstacleType::Road, 12.2f},
                   Case{500, ObstacleType::Road, 12.2f}, Case{7, ObstacleType::WaterPond, 0}}) {
        SCOPED_TRACE(c.level);
        // The level is stored under the shape's name and read at each GetSpeed call, so a change
        // takes effect without setting the shape up again.
        PlayerPrefs::SetInt("Human", c.level);
        EXPECT_NEAR(r->GetSpeed(VehicleType::Human, c.section), c.expected, 1e-5f);
    }
    // The table is the current shape's; the vehicle argument picks only the level.
    PlayerPrefs::SetInt("Car", 6);
    // Level 6 adds 12 percent to the human's 10, giving 11.2; the car's own road speed of 22 plays
    // no part.
    EXPECT_NEAR(r->GetSpeed(VehicleType::Car, ObstacleType::Road), 10 * 1.12f, 1e-5f);
}

// The two resets differ in what follows: ResetPlayer takes the racer out of the race until it is
// initialized again, while FallbackResetPlayer leaves it racing.
TEST_F(RacerStep, ResetsPutTheRacerBackOnItsStartPoint) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Car, ObstacleType::Road);
    StepFrames(20);
    r->transform()->SetEulerAngles({10, 0, 0});
    auto* icon = scene.hud->aiCharacterIcons[0].Get();
    // Both coordinates are moved off zero to show that the reset sets x back to -220 and leaves y,
    // here -30, alone.
    icon->SetAnchoredPosition({100, -30});
    r->ResetPlayer();
    Transform* start = scene.levelManager->aiStartingPoint[static_cast<size_t>(r->_aiIndex)].Get();
    EXPECT_EQ(r->transform()->position(), start->position());
    EXPECT_EQ(r->transform()->rotation(), Quaternion::identity());
    EXPECT_EQ(r->currentVehicleType, VehicleType::Human);
    EXPECT_FALSE(r->isInitialized);
    EXPECT_EQ(icon->anchoredPosition(), (Vector2{-220, -30}));
    StepFrames(5);
    EXPECT_EQ(r->transform()->position(), start->position());  // not racing: it stays

    // A fall puts the player back as the human, still racing; a stopped human gets its
    // road speed.
    Physics::SetQueries(&sensing);
    VehicleController* p = scene.racers.player;
    // Building the sandbox for a computer racer put the player away, so it has to be made active
    // before it can step.
    p->gameObject()->SetActive(true);
    Settle(p, VehicleType::Car, ObstacleType::Road);
    StepFrames(10);
    p->_currentSpeed = 0.0f;
    p->FallbackResetPlayer();
    EXPECT_EQ(p->currentVehicleType, VehicleType::Human);
    EXPECT_TRUE(p->isInitialized);
    EXPECT_EQ(p->transform()->position(), scene.levelManager->playerStartingPoint->position());
    EXPECT_FLOAT_EQ(p->_currentSpeed, 10.0f);
}

// canChangeShape is up for the single step in which a choice is made, so listing those steps gives
// the interval between choices.
TEST_F(RacerStep, AComputerRacerRechoosesOnItsTimerAndAtOnceOnAGliderRoad) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Human, ObstacleType::Road);
    r->aiChangeCallDelay = 5.0f;
    r->aiChangeCallTimer = 0.0f;
    std::vector<int> choices;
    // At about 251 steps per choice, 600 steps leave room for two. The gap between them is
    // compared, which does not depend on when the first one fell.
    for (int i = 1; i <= 600; ++i) {
        StepFrames(1);
        if (r->canChangeShape) choices.push_back(i);
    }
    ASSERT_GE(choices.size(), 2u);
    int expected = StepsToReach(dt, 5.0f) + 1;  // the timer reaches the delay, the next step chooses
    EXPECT_EQ(choices[1] - choices[0], expected);
    EXPECT_EQ(r->currentVehicleType, VehicleType::Car);  // the fastest offered on the road

    // The glider road does not choose in the step that senses it. It fills the timer up to the
    // delay, and the ordinary timer check makes the choice one step later.
    r->aiChangeCallTimer = 0.0f;
    Down(ObstacleType::GliderRoad);
    StepFrames(1);
    EXPECT_FLOAT_EQ(r->aiChangeCallTimer, r->aiChangeCallDelay);
    StepFrames(1);
    EXPECT_TRUE(r->canChangeShape);
}

// A bicycle loses half a second from its timer on entering the plank and again on leaving it. The
// timer may go below zero: 0.02 becomes -0.46 and then -0.94.
TEST_F(RacerStep, PlanksMakeAComputerRacerWaitLonger) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Bicycle, ObstacleType::Road);
    // A long delay keeps a new choice from changing the shape or the timer during the test.
    r->aiChangeCallDelay = 100.0f;
    StepFrames(1);
    float t = r->aiChangeCallTimer;
    Down(ObstacleType::WoodPlank);
    StepFrames(1);
    EXPECT_NEAR(r->aiChangeCallTimer, t + dt - 0.5f, 1e-5f);
    t = r->aiChangeCallTimer;
    Down(ObstacleType::Road);
    StepFrames(1);
    EXPECT_NEAR(r->aiChangeCallTimer, t + dt - 0.5f, 1e-5f);
    // Another shape onto the plank: only the leaving counts.
    r->UpdateVehicle(VehicleType::Car);
    // The timer is read after the change of shape, so the check covers the step onto the plank and
    // nothing else.
    t = r->aiChangeCallTimer;
    Down(ObstacleType::WoodPlank);
    StepFrames(1);
    EXPECT_NEAR(r->aiChangeCallTimer, t + dt, 1e-5f);
}

// The buttons are the three offered shapes, 0 to 2, then the hover board, 3, and the sleigh, 4.
// Choosing a power-up does not overwrite the remembered button, so the racer goes back to the car.
TEST_F(RacerStep, APowerUpRunsOutBackToTheShapeChosenBeforeIt) {
    VehicleController* p = Racer(true);
    Settle(p, VehicleType::Human, ObstacleType::Road);
    scene.hud->UpdateVehicle(1);  // the car
    scene.hud->UpdateVehicle(3);  // the hover board
    EXPECT_EQ(p->currentVehicleType, VehicleType::HoverBoard);
    EXPECT_TRUE(scene.uiManager->hoverBoardTimerParent->activeSelf());
    p->hoverBoardTimer = 0.1f;
    StepFrames(2);
    EXPECT_NEAR(scene.uiManager->hoverBoardFillImage->fillAmount(), (0.1f - 2 * dt) / p->hoverBoardDuration, 1e-5f);
    // The timer of 0.1 s lasts five steps; six in all leave a spare one for float rounding.
    StepFrames(4);
    EXPECT_EQ(p->currentVehicleType, VehicleType::Car);
    EXPECT_FALSE(p->isHoverBoardSelected);
    EXPECT_FALSE(scene.uiManager->hoverBoardTimerParent->activeSelf());
    EXPECT_FLOAT_EQ(scene.uiManager->hoverBoardFillImage->fillAmount(), 0.0f);
    EXPECT_EQ(scene.hud->prevButton(), 1);

    scene.hud->UpdateVehicle(4);
    p->SleighTimer = 0.05f;
    StepFrames(4);
    EXPECT_EQ(p->currentVehicleType, VehicleType::Car);
    EXPECT_FALSE(scene.uiManager->sleighTimerParent->activeSelf());
}

// Two conditions must both hold: the speed has to reach the threshold, and the UI has to allow
// particles. At 22 the car fails a threshold of 30; at 15 it would pass, but canPlayParticles
// holds the lines back.
TEST_F(RacerStep, SpeedLinesPlayFromTheCamerasThresholdOn) {
    VehicleController* p = Racer(true);
    Settle(p, VehicleType::Car, ObstacleType::Road);  // 22
    StepFrames(1);
    EXPECT_TRUE(p->speedLines->isPlaying());
    scene.camera->transitionMinspeed = 30.0f;
    StepFrames(1);
    EXPECT_FALSE(p->speedLines->isPlaying());
    scene.camera->transitionMinspeed = 15.0f;
    scene.uiManager->canPlayParticles = false;
    StepFrames(1);
    EXPECT_FALSE(p->speedLines->isPlaying());
}

TEST_F(RacerStep, TheFirstLevelsCountTheEventBoxesThePlayerLeaves) {
    AddOns::Prefs::SetCurrentLevelIndexPlaying(1);
    VehicleController* p = Racer(true);
    Settle(p, VehicleType::Human, ObstacleType::Road);
    // The box sits far from the track and takes no part in the simulation. What counts is that its
    // collider and its EventObstacleDetection share one object, so a hit on the first leads to the
    // second.
    auto box = [&](const char* name) {
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition({0, -5000, 0});
        go->AddComponent<BoxCollider>()->SetIsTrigger(true);
        return go->AddComponent<EventObstacleDetection>();
    };
    EventObstacleDetection* first = box("first");
    EventObstacleDetection* second = box("second");
    sensing.event = ScriptedSensing::Answer{first->GetComponent<Collider>(), 30.0f};
    StepFrames(1);
    EXPECT_TRUE(p->canSendEvent);
    EXPECT_EQ(p->eventObstacleDetection, first);
    // A box counts as left when the event ray stops reporting it, so losing the answer is what
    // raises obstacle_id.
    sensing.event.reset();
    StepFrames(1);
    EXPECT_EQ(p->obstacle_id, 1);
    EXPECT_FALSE(p->canSendEvent);
    sensing.event = ScriptedSensing::Answer{second->GetComponent<Collider>(), 30.0f};
    StepFrames(1);
    EXPECT_FALSE(first->GetComponent<BoxCollider>()->enabled());  // the one before is done with
    EXPECT_EQ(p->previousEventObstacleDetection, second);
    // From the fourth level on, or in another shape, the boxes are not looked for.
    sensing.event.reset();
    // The level is looked up while the race runs, so changing it here is enough. The same loss of
    // a box that counted before now leaves the count at 1 and the flag set.
    AddOns::Prefs::SetCurrentLevelIndexPlaying(4);
    StepFrames(1);
    EXPECT_EQ(p->obstacle_id, 1);
    EXPECT_TRUE(p->canSendEvent);
}

}  // namespace
