// The fire road: the burning stretch knocks a walking human back; the fire truck's water
// jet puts the flames out and clears the stretch.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "race/Obstacles/FireHandlers.h"
#include "race/SO/ObstacleDetection.h"
#include "tests/race/Obstacles/ObstacleFixture.h"

namespace {

// Drives racers into the fire road and reads what the flames, the road's marker object and the
// water jet show afterwards. SetUpRace finds the fire and the marker in the newly built section,
// so it must run before the helpers. The truck tests mostly go from Shape to DriveIn, which steps
// until FlamesOut holds and the fade has ended, and then to the checks. Sounds are judged by the
// change in their play count, since earlier plays may already be counted.
class FireRoad : public ObstacleFixture {
protected:
    void SetUpRace(int racing = 1) {
        Race(ObstacleType::FireRoad, racing);
        fire = InSection<FireParticleHandler>()[0];
        marker = InSection<FireRoadHandler>()[0]->gameObject();
        // Looping, the spraying sound plays until it is stopped.
        EffectSource(SoundType::FireFighting)->loop = true;
        Settle();
    }
    // Each racer carries its own jet inside its fire truck art, so a test asks for the jet of the
    // racer it drives.
    WaterfallHandler* Jet(VehicleController* r) const {
        return r->vehicleArts[static_cast<size_t>(VehicleType::FireTruck)]->GetComponentInChildren<WaterfallHandler>();
    }
    // One flame still emitting is enough for false. An empty list would give true, which is why
    // the player's truck test first checks that there are four flames.
    bool FlamesOut() const {
        for (const Ref<ParticleSystem>& f : fire->fireParticles)
            if (f->emissionRate() > 0.0f) return false;
        return true;
    }
    // Drives the racer from the section's start until the flames are out or time is up.
    void DriveIn(VehicleController* r, float seconds) {
        PlaceAt(r, 0.0f);
        Hold(r);
        r->_targetSpeed = 4.0f;
        // Zero emission alone does not end the drive: the fade on the first flame must be over
        // too, so that checks made right afterwards see its final effects. Running out of time
        // raises no failure here, so callers check FlamesOut themselves.
        for (float t = 0.0f; t < seconds && !(FlamesOut() && !Tweens::IsTweening(fire->fireParticles[0].Get()));
             t += kFrame)
            StepFrames(1);
    }

    FireParticleHandler* fire = nullptr;
    GameObject* marker = nullptr;
};

TEST_F(FireRoad, OnlyAWalkingHumanIsKnockedBack) {
    for (VehicleType shape : {VehicleType::Human, VehicleType::Car, VehicleType::Bulldozer}) {
        SCOPED_TRACE(ToString(shape));
        ResetEngine();
        SetUpRace();
        VehicleController* p = racers[0];
        if (shape != VehicleType::Human) Shape(p, shape);
        PlaceAt(p, 2.0f);
        Hold(p);
        p->_targetSpeed = 4.0f;
        bool knocked = false;
        for (int i = 0; i < 100 && !knocked; ++i) {
            StepFrames(1);
            // The loop stops at the first frame with the flag set, so the checks below see the
            // knock as it begins.
            knocked = p->isHumanHitTheBalloon;
        }
        EXPECT_EQ(knocked, shape == VehicleType::Human);
        if (!knocked) continue;
        EXPECT_TRUE(p->isVehicleMovingBack);
        EXPECT_FLOAT_EQ(p->moveBackForce, 6.0f);
        EXPECT_FLOAT_EQ(p->vehicleAnimationController->resumeMovementDuration, 0.28f);
        EXPECT_EQ(p->currentObstacle.obstacleType, ObstacleType::FireRoad);
        EXPECT_TRUE(p->animator()->GetBool("isHumanHitWithBalloon"));
    }
}

TEST_F(FireRoad, ThePlayersFireTruckPutsItOut) {
    SetUpRace();
    ASSERT_EQ(fire->fireParticles.size(), 4u);
    VehicleController* p = racers[0];
    Shape(p, VehicleType::FireTruck);
    Hold(p);
    StepFrames(1);  // the jet's first frame
    WaterfallHandler* jet = Jet(p);
    ASSERT_TRUE(jet->isPlayer);
    int plays = Plays(SoundType::FireFighting);
    DriveIn(p, 4.0f);
    EXPECT_TRUE(FlamesOut());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_TRUE(jet->waterClouds->gameObject()->activeSelf());
    EXPECT_GT(Plays(SoundType::FireFighting), plays);
    EXPECT_TRUE(Playing(SoundType::FireFighting));
    // The jet reaches something that is neither fire nor burning road: the spray stops.
    GameObject* post = GameObject::Create("Post");
    // One unit ahead and one unit deep, the post starts 0.5 in front of the jet.
    post->transform()->SetPosition(jet->transform()->position() + Vector3{0.0f, 0.0f, 1.0f});
    post->AddComponent<BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
    StepFrames(2);
    EXPECT_FALSE(jet->waterClouds->gameObject()->activeSelf());
    EXPECT_FALSE(Playing(SoundType::FireFighting));
}

TEST_F(FireRoad, TheFlamesDieDownInTheJetsTime) {
    SetUpRace();
    VehicleController* p = racers[0];
    Shape(p, VehicleType::FireTruck);
    PlaceAt(p, 0.0f);
    Hold(p);
    p->_targetSpeed = 4.0f;
    float before = fire->fireParticles[0]->emissionRate();
    ASSERT_GT(before, 0.0f);
    // Timing starts at the first change in emission, not at the start of the drive. The fade must
    // then be partial after 0.2 s and complete after 0.45 s.
    while (fire->fireParticles[0]->emissionRate() == before)
        StepFrames(1);
    StepSeconds(0.2f);
    EXPECT_GT(fire->fireParticles[0]->emissionRate(), 0.0f);
    EXPECT_LT(fire->fireParticles[0]->emissionRate(), before);
    StepSeconds(0.25f);
    EXPECT_TRUE(FlamesOut());
}

TEST_F(FireRoad, NoSprayWhileParticlesAreOffButTheFireStillGoesOut) {
    SetUpRace();
    // Set after SetUpRace, because Race builds the scene that holds this uiManager.
    scene.uiManager->canPlayParticles = false;
    VehicleController* p = racers[0];
    Shape(p, VehicleType::FireTruck);
    DriveIn(p, 4.0f);
    EXPECT_TRUE(FlamesOut());
    EXPECT_FALSE(Jet(p)->waterClouds->gameObject()->activeSelf());
}

TEST_F(FireRoad, AComputersFireTruckPutsItOutSilently) {
    SetUpRace(2);
    racers[0]->gameObject()->SetActive(false);
    VehicleController* computer = racers[1];
    Shape(computer, VehicleType::FireTruck);
    Hold(computer);
    StepFrames(1);
    ASSERT_FALSE(Jet(computer)->isPlayer);
    int plays = Plays(SoundType::FireFighting);
    DriveIn(computer, 4.0f);
    EXPECT_TRUE(FlamesOut());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(Plays(SoundType::FireFighting), plays);
}

}  // namespace
