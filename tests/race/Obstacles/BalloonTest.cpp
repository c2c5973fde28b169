// Balloons across the track: the walking human bumps into one, is knocked back and pops
// it; the deployed spiked car pops it and drives on; other shapes leave it standing.

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "foundation/HapticsManager.h"
#include "race/Obstacles/BalloonHandler.h"
#include "tests/race/Obstacles/ObstacleFixture.h"

namespace {

// Places racers in front of a balloon section, steps a few frames and checks what the contact did
// to the balloon, the racer and the effects. Racers and balloons are numbered crosswise: racer 0,
// the player, meets balloon 1, and racer 1 meets balloon 0. Race has to come before anything else
// in a test, since the racers, the balloons and the scene's settings are used only after it.
class Balloons : public ObstacleFixture {
protected:
    // The player's lane holds the second balloon.
    BalloonHandler* PlayersBalloon() { return InSection<BalloonHandler>()[1]; }
    BalloonHandler* ComputersBalloon() { return InSection<BalloonHandler>()[0]; }
};

TEST_F(Balloons, OnlyTheHumanAndTheDeployedSpikedCarPopThem) {
    struct Case {
        VehicleType shape;
        bool deployed;
        bool pops;
        bool knockedBack;
    };
    for (Case c : {Case{VehicleType::Human, false, true, true}, Case{VehicleType::SpikesCar, true, true, false},
                   Case{VehicleType::SpikesCar, false, false, false}, Case{VehicleType::Car, true, false, false},
                   Case{VehicleType::Bulldozer, true, false, false}}) {
        SCOPED_TRACE(std::string(ToString(c.shape)) + (c.deployed ? " deployed" : ""));
        ResetEngine();
        Race(ObstacleType::Balloon);
        VehicleController* p = racers[0];
        if (c.shape != VehicleType::Human) Shape(p, c.shape, c.deployed);
        // Right against the balloon (its face is 3.5 in): the racer touches it at once.
        PlaceAt(p, 3.5f - RacerTemplate::NoseOf(static_cast<int>(c.shape)) + 0.05f);
        bool sawKnockBack = false;
        for (int i = 0; i < 5; ++i) {
            // Cleared before every step, so the car still counts as not deployed if the game sets
            // the flag again in between.
            if (!c.deployed && c.shape == VehicleType::SpikesCar) p->isSpikeyCarInitialized = false;
            StepFrames(1);
            // Collected over all five frames, because the knock-back need not show in the last
            // one.
            sawKnockBack |= p->isVehicleMovingBack;
        }
        BalloonHandler* b = PlayersBalloon();
        EXPECT_EQ(b->isCollided, c.pops);
        // A popped balloon stays in the scene: its collider and renderer go off and its body stops
        // being kinematic.
        EXPECT_EQ(b->GetComponent<BoxCollider>()->enabled(), !c.pops);
        EXPECT_EQ(b->GetComponent<MeshRenderer>()->enabled(), !c.pops);
        EXPECT_EQ(!b->GetComponent<Rigidbody>()->isKinematic(), c.pops);
        EXPECT_EQ(sawKnockBack, c.knockedBack);
        EXPECT_FALSE(ComputersBalloon()->isCollided);
        if (c.knockedBack) {
            EXPECT_FLOAT_EQ(p->moveBackForce, 4.0f);
            EXPECT_FLOAT_EQ(p->vehicleAnimationController->resumeMovementDuration, 0.28f);
        }
    }
}

TEST_F(Balloons, AWalkingHumanIsKnockedBackThenWalksThrough) {
    Race(ObstacleType::Balloon);
    VehicleController* p = racers[0];
    PlaceAt(p, -3.0f);
    float hitAt = 0.0f, lowest = 1e9f;
    int frames = 0;
    // The limit of 200 frames turns a missed balloon into a failed assertion below instead of an
    // endless loop.
    while (!p->isHumanHitTheBalloon && frames++ < 200)
        StepFrames(1);
    ASSERT_TRUE(p->isHumanHitTheBalloon);
    EXPECT_TRUE(p->animator()->GetBool("isHumanHitWithBalloon"));
    hitAt = LocalZ(p);
    for (int i = 0; i < 40 && p->isHumanHitTheBalloon; ++i) {
        StepFrames(1);
        lowest = std::min(lowest, LocalZ(p));
    }
    // At force 4 for 0.28 s the way back is about 1.12 units, so half a unit leaves room for frame
    // rounding.
    EXPECT_LT(lowest, hitAt - 0.5f);  // moved back at 4 units per second
    EXPECT_FALSE(p->isHumanHitTheBalloon);
    StepSeconds(1.5f);
    EXPECT_GT(LocalZ(p), 5.0f);  // past the popped balloon
}

TEST_F(Balloons, OnlyThePlayersPopSoundsAndVibrates) {
    for (bool player : {true, false}) {
        SCOPED_TRACE(player ? "player" : "computer");
        ResetEngine();
        Race(ObstacleType::Balloon, 2);
        VehicleController* r = racers[player ? 0 : 1];
        // The other racer is switched off so that it cannot pop its own balloon and disturb the
        // vibration flag.
        racers[player ? 1 : 0]->gameObject()->SetActive(false);
        PlaceAt(r, -5.0f);
        // Standing still, the racer cannot reach the balloon while the vibration pause runs out.
        r->_currentSpeed = r->_targetSpeed = 0.0f;
        BalloonHandler* b = InSection<BalloonHandler>()[player ? 1 : 0];
        StepSeconds(0.3f);  // the start's vibration pause is over
        ASSERT_FALSE(b->isCollided);
        // The flag reads true while a short vibration may play, false in the pause after one.
        ASSERT_TRUE(HapticsManager::inst->hapticsDelayed());
        PlaceAt(r, 3.5f - RacerTemplate::NoseOf(0) + 0.05f);
        for (int i = 0; i < 5 && !b->isCollided; ++i)
            StepFrames(1);
        ASSERT_TRUE(b->isCollided);
        EXPECT_EQ(HapticsManager::inst->hapticsDelayed(), !player);
        auto* effect = b->transform()->Find("BalloonPop");
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->localPosition(), (Vector3{0.0f, 1.25f, 0.0f}));
        EXPECT_EQ(effect->localScale(), Vector3::one() * 3.0f);
        auto* sound = effect->GetComponent<AudioSource>();
        // The computer's pop still creates the effect object; only its sound is disabled.
        EXPECT_EQ(sound->enabled(), player);
        EXPECT_EQ(sound->playCount() > 0, player);
    }
}

TEST_F(Balloons, NoEffectWhileParticlesAreOff) {
    Race(ObstacleType::Balloon);
    // Set after Race, which provides the scene, and before the contact that would create the
    // effect.
    scene.uiManager->canPlayParticles = false;
    PlaceAt(racers[0], 3.5f - RacerTemplate::NoseOf(0) + 0.05f);
    StepFrames(5);
    BalloonHandler* b = PlayersBalloon();
    EXPECT_TRUE(b->isCollided);
    EXPECT_EQ(b->transform()->Find("BalloonPop"), nullptr);
}

}  // namespace
