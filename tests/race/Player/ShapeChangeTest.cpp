// A racer's shape change with its side effects, the shape-change animation, and the
// player's recommendation with its tutorial hand.

#include "content/race/RacerAnimator.h"
#include "engine/animation/Animator.h"
#include "race/Player/VehicleAnimationController.h"
#include "tests/race/Player/RacerFixture.h"

namespace {

using RC = RigidbodyConstraints;

// Each test gets a racer from the base fixture, changes its shape with UpdateVehicle, and checks
// the result at once and again after stepping time. The helpers read the racer's parts by
// VehicleType.
class ShapeChange : public RacerFixture {
protected:
    // Reads the first stats record of the live asset, so expected speeds follow the authored
    // values. No upgrade level is applied here.
    float AssetSpeed(VehicleType v, ObstacleType kind) {
        return VehicleData::Live().Find(v)->vehicleStats.front().SpeedOn(kind);
    }
    // The art array is indexed by the number of the VehicleType, so its order must match the enum.
    // The rig array in Rig is read the same way.
    GameObject* Art(VehicleController* r, VehicleType v) { return r->vehicleArts[static_cast<size_t>(v)].Get(); }
    // The true argument includes inactive children. The art of the old shape is already switched
    // off when its collider is looked up, and without it the lookup would miss that collider.
    Transform* ArtCollider(VehicleController* r, VehicleType v) {
        return Art(r, v)->GetComponentInChildren<Collider>(true)->transform();
    }
    // The rig is separate from the art: the art changes inside UpdateVehicle, while the old rig
    // stays visible until the middle of the ball morph.
    GameObject* Rig(VehicleController* r, VehicleType v) {
        return r->vehicleAnimationController->VehicleRig[static_cast<size_t>(v)].Get();
    }
    // The buttons whose tutorial hand shows.
    std::vector<int> Hands() {
        // The indexes come out in ascending order, so a test can compare them with a literal list.
        // Index 1 is the second shape offered to the player.
        std::vector<int> shown;
        for (size_t i = 0; i < scene.hud->selectionButtons.size(); ++i)
            if (scene.hud->selectionButtons[i].tutorialHand->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
};

// One racer goes through ten changes in a row, so each case starts from the shape of the case
// before it. Reordering the cases changes what is tested, above all for the roller, whose expected
// constraints come from its predecessor.
TEST_F(ShapeChange, TheNewShapeBringsItsStatsArtColliderAndBody) {
    struct Case {
        VehicleType to;
        RC constraints;
        bool gravity;
        float rampTime;
    };
    // Leaving FreezeRotationX out lets the body pitch along slopes. FreezeRotation in the next
    // constant locks all three axes. Both keep the sideways position fixed.
    const RC pitchFree = RC::FreezePositionX | RC::FreezeRotationY | RC::FreezeRotationZ;
    const RC upright = RC::FreezePositionX | RC::FreezeRotation;
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Human, ObstacleType::Road);
    StepFrames(1);
    int raised = 0;
    // Subscribed after the racer has settled, so the counter sees only the changes made by the
    // loop.
    r->UpdateVehicleEvent.Add("count", [&] { ++raised; });
    // The roller keeps the constraints of the shape before it (the helicopter's here).
    for (Case c :
         {Case{VehicleType::Car, pitchFree, true, 4.0f}, Case{VehicleType::Drill, pitchFree, true, 2.0f},
          Case{VehicleType::Helicopter, upright, false, 2.0f}, Case{VehicleType::Roller, upright, true, 2.0f},
          Case{VehicleType::SpikesCar, pitchFree, true, 4.0f}, Case{VehicleType::Glider, upright, false, 2.0f},
          Case{VehicleType::Submarine, upright, true, 2.0f}, Case{VehicleType::Sleigh, upright, false, 2.0f},
          Case{VehicleType::MonsterTruck, pitchFree, true, 2.0f}, Case{VehicleType::Human, upright, true, 2.0f}}) {
        SCOPED_TRACE(std::string(ToString(c.to)));
        // Must be read before UpdateVehicle overwrites it; the checks on the old art and the old
        // moving animation need it.
        const VehicleType from = r->currentVehicleType;
        // From here on, the state that the change should touch is set to a value it must not end
        // up with, so that no check passes on a leftover. The 7.5 must reappear below as the
        // previous speed.
        r->_targetSpeed = 7.5f;
        r->speedTimerT = 0.4f;
        r->_canSnap = true;
        r->isHumanHitTheBalloon = r->isVehicleMovingBack = true;
        r->animator()->SetBool("isClimbingDone", true);
        r->animator()->SetBool("isHumanHitWithBalloon", true);
        // All five timers start at 0.5, although only the first three are expected to restart. The
        // two on the next line must keep their value.
        r->_spikeyCarInitializationTimer = r->_drillInitializationTimer = r->_bulldozerInitializationTimer = 0.5f;
        r->_gliderInitializationTimer = r->_monsterTruckInitializationTimer = 0.5f;
        // All four flags start true, and only the flag of the shape being taken may fall. Changing
        // to the drill clears isDrillInitialized and leaves the other three; changing to the car
        // clears none.
        r->isDrillInitialized = r->isSpikeyCarInitialized = r->isGliderInitialized = r->isMonsterTruckInitialized =
            true;
        r->ballCollider->SetEnabled(false);
        int before = raised;

        r->UpdateVehicle(c.to);

        EXPECT_EQ(r->currentVehicleType, c.to);
        EXPECT_EQ(raised, before + 1);
        EXPECT_FALSE(Art(r, from)->activeSelf());
        // The old art's collider is shrunk to nothing as well as hidden, and the new one is
        // brought to full size.
        EXPECT_EQ(ArtCollider(r, from)->localScale(), Vector3::zero());
        EXPECT_TRUE(Art(r, c.to)->activeSelf());
        EXPECT_EQ(ArtCollider(r, c.to)->localScale(), Vector3::one());
        EXPECT_EQ(r->currentVehicleStats.mass, VehicleData::Live().Find(c.to)->vehicleStats.front().mass);
        EXPECT_FLOAT_EQ(r->rigidbody->mass(), static_cast<float>(r->currentVehicleStats.mass));
        EXPECT_EQ(r->rigidbody->constraints(), c.constraints);
        EXPECT_EQ(r->rigidbody->useGravity(), c.gravity);
        EXPECT_FLOAT_EQ(r->rigidbody->velocity().y, 0.0f);
        EXPECT_EQ(r->transform()->rotation(), Quaternion::identity());  // a computer racer at once
        // The speed ramps from the old target to the new shape's speed on this section.
        EXPECT_FLOAT_EQ(r->_previousSpeed, 7.5f);
        // Road is the section the racer settled on, and the loop never moves it to another.
        EXPECT_FLOAT_EQ(r->_targetSpeed, AssetSpeed(c.to, ObstacleType::Road));
        EXPECT_FLOAT_EQ(r->speedTime, c.rampTime);
        EXPECT_FLOAT_EQ(r->speedTimerT, 0.0f);
        EXPECT_FALSE(r->_canSnap);
        EXPECT_FALSE(r->isHumanHitTheBalloon);
        EXPECT_FALSE(r->isVehicleMovingBack);
        EXPECT_FALSE(r->animator()->GetBool("isClimbingDone"));
        EXPECT_FALSE(r->animator()->GetBool("isHumanHitWithBalloon"));
        EXPECT_TRUE(r->ballCollider->enabled());
        // Three deploy timers restart; each deploying shape deploys anew.
        EXPECT_FLOAT_EQ(
            r->_spikeyCarInitializationTimer + r->_drillInitializationTimer + r->_bulldozerInitializationTimer, 0.0f);
        // Two timers of 0.5 add up to 1.0 only if neither was reset. In the sum above, one timer
        // left alone would already give 0.5 instead of 0.
        EXPECT_FLOAT_EQ(r->_gliderInitializationTimer + r->_monsterTruckInitializationTimer, 1.0f);
        EXPECT_EQ(r->isDrillInitialized, c.to != VehicleType::Drill);
        EXPECT_EQ(r->isSpikeyCarInitialized, c.to != VehicleType::SpikesCar);
        EXPECT_EQ(r->isGliderInitialized, c.to != VehicleType::Glider);
        EXPECT_EQ(r->isMonsterTruckInitialized, c.to != VehicleType::MonsterTruck);
        // The moving animation of the old shape ends in the conversion of the vehicle layer.
        if (const char* moving = VehicleAnimationController::MovingBoolOf(from)) {
            EXPECT_FALSE(r->animator()->GetBool(moving));
            // Read before any frame is stepped, so the vehicle layer, layer 1, must enter its
            // conversion state within UpdateVehicle itself.
            EXPECT_TRUE(r->animator()->GetCurrentAnimatorStateInfo(1).IsName("VehicleConversion"));
        }
        StepFrames(1);
    }
}

// A repeated request must leave the speed ramp, the event, the ball collider and the animation as
// they are. A restarted ramp would make the player lose speed by tapping the same button.
TEST_F(ShapeChange, TakingTheShapeAlreadyHeldChangesNothing) {
    VehicleController* p = Racer(true);
    Settle(p, VehicleType::Car, ObstacleType::Road);
    // Two seconds outlast the 1.6 s of the ball collider. It has to be off beforehand, or finding
    // it off after the call would prove nothing.
    StepSeconds(2.0f);
    ASSERT_FALSE(p->ballCollider->enabled());
    int raised = 0;
    p->UpdateVehicleEvent.Add("count", [&] { ++raised; });
    // Values in the middle of a ramp, so that a restart would show: it would set speedTimerT to 0
    // and speedTime to the car's ramp time of 4.
    p->speedTime = 0.7f;
    p->speedTimerT = 0.3f;
    p->isDrillInitialized = true;
    p->UpdateVehicle(VehicleType::Car);
    EXPECT_EQ(raised, 0);
    EXPECT_FLOAT_EQ(p->speedTime, 0.7f);
    EXPECT_FLOAT_EQ(p->speedTimerT, 0.3f);
    EXPECT_FALSE(p->ballCollider->enabled());
    // The collider being off is not enough: a pending switch-off would show that the change had
    // been started after all.
    EXPECT_FALSE(p->IsInvoking("SwitchOffBallCollider"));
    // The animator needs a frame to enter the morph, so checking earlier could miss a morph that
    // had been triggered.
    StepFrames(1);
    EXPECT_FALSE(p->animator()->GetCurrentAnimatorStateInfo(0).IsName("Ball Conversion"));
}

// The second change comes at 1.0 s and moves the end from 1.6 s to 2.6 s. At 2.0 s the collider
// must still be on, which fails if the first timer is left running; at 2.7 s it must be off.
TEST_F(ShapeChange, TheBallColliderCoversEachChangeForOnePointSixSeconds) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Human, ObstacleType::Road);
    r->UpdateVehicle(VehicleType::Car);
    StepSeconds(1.0f);
    EXPECT_TRUE(r->ballCollider->enabled());
    r->UpdateVehicle(VehicleType::Boat);  // starts the 1.6 s again
    StepSeconds(1.0f);
    EXPECT_TRUE(r->ballCollider->enabled());
    StepSeconds(0.7f);
    EXPECT_FALSE(r->ballCollider->enabled());
}

TEST_F(ShapeChange, TheBallMorphSwitchesRigsHalfwayAndRestoresTheVehicleLayer) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Human, ObstacleType::Road);
    StepFrames(1);
    Animator* a = r->animator();
    struct Case {
        VehicleType to;
        // True where the human rig stays visible along with the vehicle's own rig after the
        // switch.
        bool humanRides;
    };
    for (Case c : {Case{VehicleType::Bicycle, true}, Case{VehicleType::Car, false}, Case{VehicleType::Sleigh, true},
                   Case{VehicleType::Helicopter, false}}) {
        SCOPED_TRACE(std::string(ToString(c.to)));
        VehicleType from = r->currentVehicleType;
        r->UpdateVehicle(c.to);
        // These values are set before any frame runs. The vehicle layer is silenced for the morph,
        // and CurrentVehicle keeps the old shape until the rigs switch.
        EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 0.0f);
        EXPECT_FLOAT_EQ(a->GetFloat("CurrentVehicle"), static_cast<float>(from));
        EXPECT_FLOAT_EQ(a->GetFloat("NextVehicle"), static_cast<float>(c.to));
        StepFrames(1);
        EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Ball Conversion"));
        EXPECT_TRUE(Rig(r, from)->activeSelf());  // the old rig shows until mid-morph
        // One frame of the morph has already passed, so this lands just beyond the switch point.
        StepSeconds(RacerAnimator::kSwitchRigTime);
        // Goes through all shapes rather than just the old and the new one, so a rig left on by an
        // earlier case is caught too.
        for (int v = 0; v < kVehicleTypeCount; ++v) {
            auto shape = static_cast<VehicleType>(v);
            bool shown = shape == c.to || (shape == VehicleType::Human && c.humanRides);
            EXPECT_EQ(Rig(r, shape)->activeSelf(), shown) << ToString(shape);
        }
        EXPECT_FLOAT_EQ(a->GetFloat("CurrentVehicle"), static_cast<float>(c.to));
        // Runs out the rest of the morph with 0.15 s to spare, after which the vehicle layer has
        // its full weight back.
        StepSeconds(RacerAnimator::kBallConversionLength - RacerAnimator::kSwitchRigTime + 0.15f);
        EXPECT_FLOAT_EQ(a->GetLayerWeight(1), 1.0f);
        if (const char* moving = VehicleAnimationController::MovingBoolOf(c.to)) {
            EXPECT_TRUE(a->GetBool(moving));
        }
        EXPECT_FALSE(a->GetCurrentAnimatorStateInfo(0).IsName("Ball Conversion"));
    }
}

// The second change arrives while the ball is still morphing, before the rigs have switched. Only
// the destination may change: the car that was asked for first must never appear.
TEST_F(ShapeChange, AChangeDuringTheMorphOnlyRetargetsIt) {
    VehicleController* r = Racer(false);
    Settle(r, VehicleType::Human, ObstacleType::Road);
    StepFrames(1);
    r->UpdateVehicle(VehicleType::Car);
    StepFrames(3);
    ASSERT_TRUE(r->animator()->GetCurrentAnimatorStateInfo(0).IsName("Ball Conversion"));
    // Kept to compare with the next reading. A restarted morph would begin near 0 again and fall
    // below it.
    float morphTime = r->animator()->GetCurrentAnimatorStateInfo(0).normalizedTime;
    r->UpdateVehicle(VehicleType::Boat);
    StepFrames(1);
    // The same morph runs on (no restart) and brings up the boat, ridden by the human.
    EXPECT_GT(r->animator()->GetCurrentAnimatorStateInfo(0).normalizedTime, morphTime);
    // The rigs have not switched yet, so the shape being left is still the human and not the car.
    EXPECT_FLOAT_EQ(r->animator()->GetFloat("CurrentVehicle"), static_cast<float>(VehicleType::Human));
    // Counted from a point where the morph has already run for a few frames, so the switch must
    // have happened by the end of this step.
    StepSeconds(RacerAnimator::kSwitchRigTime);
    EXPECT_TRUE(Rig(r, VehicleType::Boat)->activeSelf());
    EXPECT_FALSE(Rig(r, VehicleType::Car)->activeSelf());
    EXPECT_TRUE(Rig(r, VehicleType::Human)->activeSelf());
}

TEST_F(ShapeChange, ThePlayersChangeKeepsItsLaneTiltsBackSmoothlyAndRampsOnItsOwnSpeed) {
    VehicleController* p = Racer(true, {VehicleType::Human, VehicleType::Car, VehicleType::Drill});
    Settle(p, VehicleType::Human, ObstacleType::Road);
    StepFrames(1);
    // The level is saved before the change, and the target speed must reflect it: 22 × 1.12 =
    // 24.64 at level 6.
    PlayerPrefs::SetInt("Car", 6);
    // An x of 3 is off the starting lane. The change must bring x back to the starting point's
    // while leaving the progress along z alone.
    p->transform()->SetPosition({3.0f, 0.0f, 40.0f});
    p->transform()->SetRotation(Quaternion::Euler(20.0f, 0.0f, 0.0f));
    p->UpdateVehicle(VehicleType::Car);
    EXPECT_FLOAT_EQ(p->transform()->position().x, scene.levelManager->playerStartingPoint->position().x);
    EXPECT_FLOAT_EQ(p->transform()->position().z, 40.0f);
    EXPECT_FLOAT_EQ(p->_targetSpeed, 22.0f * 1.12f);  // with the car's upgrade level
    // The tilt is still whole right after the call, unlike that of a computer racer, which is
    // straightened within it. It must be partly gone after 0.25 s and within half a degree of
    // level after 0.55 s.
    EXPECT_NEAR(p->transform()->eulerAngles().x, 20.0f, 1e-3f);
    StepSeconds(0.25f);
    float midway = p->transform()->eulerAngles().x;
    EXPECT_GT(midway, 1.0f);
    EXPECT_LT(midway, 19.0f);
    StepSeconds(0.3f);
    // Measures the whole turn that is left, about whatever axis, rather than the pitch alone.
    EXPECT_NEAR(Quaternion::Angle(p->transform()->rotation(), Quaternion::identity()), 0.0f, 0.5f);
}

// An obstacle's push-back is a tween on the racer; straightening the player after a
// change of shape must not stop it.
TEST_F(ShapeChange, ThePlayersStraighteningLeavesAnObstaclesPushBackRunning) {
    VehicleController* p = Racer(true, {VehicleType::Human, VehicleType::Car, VehicleType::Drill});
    Settle(p, VehicleType::Human, ObstacleType::Road);
    StepFrames(1);
    int pushed = 0;
    // The completion callback tells a push that ran to its end from one that was stopped: a
    // stopped tween would also be gone from the transform, but would leave the counter at 0.
    Tweens::MoveZ(p->transform(), Z(p) - 1.0f, 0.3f).OnComplete([&] { ++pushed; });
    p->UpdateVehicle(VehicleType::Car);
    p->UpdateVehicle(VehicleType::Drill);  // a second change restarts only the straightening
    // Long enough for both the 0.3 s push and the straightening, so no tween may be left on the
    // transform afterwards.
    StepSeconds(0.6f);
    EXPECT_EQ(pushed, 1);
    EXPECT_FALSE(Tweens::IsTweening(p->transform()));
}

TEST_F(ShapeChange, PowerUpEffectsFollowThePlayersShapeOnly) {
    VehicleController* p = Racer(true);
    Settle(p, VehicleType::Human, ObstacleType::Road);
    struct Case {
        VehicleType to;
        bool particles;
        bool hover, sleigh;
    };
    // The order matters. Going from hover board to sleigh shows that the first effect is switched
    // off. The car then clears both, so the last two cases start with no effect on and show that
    // none comes up while particles are not allowed.
    for (Case c : {Case{VehicleType::HoverBoard, true, true, false}, Case{VehicleType::Sleigh, true, false, true},
                   Case{VehicleType::Car, true, false, false}, Case{VehicleType::Sleigh, false, false, false},
                   Case{VehicleType::HoverBoard, false, false, false}}) {
        SCOPED_TRACE(std::string(ToString(c.to)) + (c.particles ? " with particles" : " without"));
        scene.uiManager->canPlayParticles = c.particles;
        p->UpdateVehicle(c.to);
        EXPECT_EQ(p->hoverBoardParticle->activeSelf(), c.hover);
        EXPECT_EQ(p->sleighParticle->activeSelf(), c.sleigh);
    }
    // A computer racer's power-up shapes leave its effects alone.
    VehicleController* ai = scene.racers.computers[0];
    ai->gameObject()->SetActive(true);
    ai->InitializeVehicle(VehicleType::Human);
    // Switched on by hand so that both directions can be seen: taking the hover board must not
    // light its effect, and neither change may put out the sleigh's.
    ai->sleighParticle->SetActive(true);
    ai->UpdateVehicle(VehicleType::HoverBoard);
    EXPECT_FALSE(ai->hoverBoardParticle->activeSelf());
    EXPECT_TRUE(ai->sleighParticle->activeSelf());
    ai->UpdateVehicle(VehicleType::Car);
    EXPECT_TRUE(ai->sleighParticle->activeSelf());
}

// [recommendation]

TEST_F(ShapeChange, ThePlayerIsPointedToTheFastestOfferedShape) {
    using O = ObstacleType;
    using V = VehicleType;
    struct Speed {
        V vehicle;
        float speed;
    };
    struct Case {
        const char* what;
        std::vector<V> offered;
        O section;
        // Left empty, the rows keep the speeds they already have.
        std::vector<Speed> speeds;  // rows set for the case
        V start;
        // No value means that the field must be left as it was before the section was entered.
        std::optional<V> recommended;
        // Positions in the offered list, so they depend on its order. Empty when the racer already
        // has the recommended shape or nothing is recommended.
        std::vector<int> hands;  // after the hand's delay
    };
    // In the first case the car and the boat tie at 10 ahead of the helicopter's 8; the car comes
    // first in the list, so button 0 gets the hand. On the climbing wall human and helicopter are
    // buttons 0 and 1, and the later one wins, giving 1.
    const std::vector<Case> cases = {
        {"ties go to the earlier",
         {V::Car, V::Boat, V::Helicopter},
         O::Road,
         {{V::Car, 10}, {V::Boat, 10}, {V::Helicopter, 8}},
         V::Helicopter,
         V::Car,
         {0}},
        {"the fastest", {V::Human, V::Car, V::Boat}, O::WaterPond, {}, V::Human, V::Boat, {2}},
        {"already in it: no hand", {V::Human, V::Car, V::Boat}, O::WaterPond, {}, V::Boat, V::Boat, {}},
        {"stairs: the human", {V::Helicopter, V::Car, V::Human}, O::Stairs, {}, V::Car, V::Human, {2}},
        {"a climbing wall: the later of human and helicopter",
         {V::Human, V::Helicopter, V::Car},
         O::RockClimbingWall,
         {},
         V::Car,
         V::Helicopter,
         {1}},
        {"none can pass: the monster truck on smashed cars",
         {V::Car, V::MonsterTruck, V::Helicopter},
         O::SmashedVehiclesRoad,
         {{V::MonsterTruck, 0}, {V::Helicopter, 0}},
         V::Car,
         V::MonsterTruck,
         {1}},
        {"none can pass: else the helicopter",
         {V::Car, V::Boat, V::Helicopter},
         O::SmashedVehiclesRoad,
         {{V::Helicopter, 0}},
         V::Car,
         V::Helicopter,
         {2}},
        {"none can pass and nothing to point at",
         {V::Car, V::Boat, V::Human},
         O::SmashedVehiclesRoad,
         {},
         V::Car,
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case builds its own racer on a reset engine, so table rows set for one case do not
        // reach the next. The sensing queries are installed again before the racer is made.
        ResetEngine();
        Physics::SetQueries(&sensing);
        VehicleController* p = Racer(true, c.offered);
        for (Speed s : c.speeds)
            SetTableSpeed(s.vehicle, c.section, s.speed);
        // None of the cases uses SlopeRoad as its section, so the Down call below always brings a
        // new kind of section, which sets off the recommendation.
        Settle(p, c.start, ObstacleType::SlopeRoad);
        // Sleigh is in none of the offered lists, so it cannot be mistaken for a real
        // recommendation.
        p->_recommendedVehicle = V::Sleigh;  // stands for "nothing recommended yet"
        StepFrames(1);
        Down(c.section);
        StepFrames(1);
        EXPECT_EQ(p->currentObstacle.obstacleType, c.section);
        EXPECT_EQ(p->_recommendedVehicle, c.recommended.value_or(V::Sleigh));
        EXPECT_TRUE(Hands().empty());
        StepSeconds(2.6f);
        EXPECT_EQ(Hands(), c.hands);
    }
}

TEST_F(ShapeChange, NoHandAfterAPowerUpOrHighUpInTheGlider) {
    VehicleController* p = Racer(true, {VehicleType::Human, VehicleType::Car, VehicleType::Glider});
    Settle(p, VehicleType::Human, ObstacleType::SlopeRoad);
    StepFrames(1);
    Down(ObstacleType::Road);
    StepSeconds(2.7f);
    ASSERT_EQ(Hands(), std::vector<int>{1});  // the car

    // Gliding more than 15 above the ground hides the hands; lower the hand comes back.
    for (float height : {20.0f, 5.0f}) {
        SCOPED_TRACE(height);
        p->UpdateVehicle(VehicleType::Human);
        StepSeconds(2.7f);
        ASSERT_EQ(Hands(), std::vector<int>{1});
        // Set before the change, so the glider is at this height for the whole wait. 20 is above
        // the limit of 15 and gives no hand; 5 is below it and gives the car's button.
        sensing.down->distance = height;
        p->UpdateVehicle(VehicleType::Glider);
        StepSeconds(2.7f);
        EXPECT_EQ(Hands(), height > 15.0f ? std::vector<int>{} : std::vector<int>{1});
        // Back near the ground, so that height plays no part in the next round or in the power-up
        // checks.
        sensing.down->distance = 1.0f;
    }

    // Once a power-up has been taken in the level, the hand is gone for good.
    p->UpdateVehicle(VehicleType::Human);
    StepSeconds(2.7f);
    ASSERT_EQ(Hands(), std::vector<int>{1});
    scene.uiManager->itemUsed = "Hoverboard";
    // Road2 is a different kind of section from Road, so the recommendation is worked out again.
    // The hand already showing must go, and no new one may follow after the delay.
    Down(ObstacleType::Road2);
    StepFrames(1);
    EXPECT_TRUE(Hands().empty());
    StepSeconds(2.7f);
    EXPECT_TRUE(Hands().empty());
    // A change of shape also starts the hand's routine, and the racer is near the ground here, so
    // only the power-up can be holding the hand back.
    p->UpdateVehicle(VehicleType::Glider);
    StepSeconds(2.7f);
    EXPECT_TRUE(Hands().empty());
}

TEST_F(ShapeChange, TheHandWaitsBeforeShowingAndGivesWayWhenTheRacerFollowsIt) {
    VehicleController* p = Racer(true);  // Human, Car, Boat
    Settle(p, VehicleType::Human, ObstacleType::SlopeRoad);
    StepFrames(1);
    Down(ObstacleType::Road);
    // Brackets the delay: no hand yet at 2.4 s, and the hand is there at 2.6 s. This is why other
    // tests wait 2.6 or 2.7 s.
    StepSeconds(2.4f);
    EXPECT_TRUE(Hands().empty());
    StepSeconds(0.2f);
    EXPECT_EQ(Hands(), std::vector<int>{1});
    // Taking the car: the new routine hides the hand and shows none (the racer follows).
    p->UpdateVehicle(VehicleType::Car);
    // No frame has been stepped, so the hand must be hidden within UpdateVehicle. The wait below
    // then shows that it does not return.
    EXPECT_TRUE(Hands().empty());
    StepSeconds(2.7f);
    EXPECT_TRUE(Hands().empty());
    // On the hover board no hand shows at all.
    Down(ObstacleType::WaterPond);
    // The pond is noticed in this frame, and the boat is among the offered shapes, so a hand would
    // be due. Taking the hover board before the delay is over must cancel it.
    StepFrames(1);
    p->UpdateVehicle(VehicleType::HoverBoard);
    StepSeconds(2.7f);
    EXPECT_TRUE(Hands().empty());
}

}  // namespace
