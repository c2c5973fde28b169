// The catch zone under the track puts a fallen racer back at its start as the human; the
// finish's stop zone turns every racer back into the human, ends its race and takes its
// name plate away.

#include <map>

#include "engine/physics/Collider.h"
#include "race/Level/LevelManager.h"
#include "race/Obstacles/TrackTriggers.h"
#include "tests/race/Obstacles/ObstacleFixture.h"

namespace {

class CatchZone : public ObstacleFixture {};

TEST_F(CatchZone, AFallenRacerIsPutBackAtItsStartAsTheHuman) {
    for (int who : {0, 1}) {
        SCOPED_TRACE(who == 0 ? "player" : "computer");
        ResetEngine();
        Race(ObstacleType::Boulder, 2);
        VehicleController* r = racers[static_cast<size_t>(who)];
        Transform* start =
            r->isPlayer ? scene.levelManager->playerStartingPoint.Get() : scene.levelManager->aiStartingPoint[0].Get();
        ASSERT_NE(start, nullptr);
        Shape(r, VehicleType::Car);
        FallbackHelper* zone = InSection<FallbackHelper>()[0];
        // Just over the catch zone, far below the track.
        Vector3 at = zone->transform()->position();
        r->transform()->SetPosition({r->transform()->position().x, at.y + 1.5f, at.z});
        for (int i = 0; i < 30 && r->currentVehicleType != VehicleType::Human; ++i)
            StepFrames(1);
        EXPECT_EQ(r->currentVehicleType, VehicleType::Human);
        EXPECT_LT(Vector3::Distance(r->transform()->position(), start->position()), 1.0f);
    }
}

class Finish : public ObstacleFixture {
protected:
    void SetUpRace(int racing) {
        Race(ObstacleType::Road, racing);
        finish = scene.track->GetChild(3)->gameObject()->GetComponentInChildren<FinishTrigger>();
        for (VehicleController* r : racers)
            r->UpdateVehicleEvent.Add("count", [this, r] { ++changes[r]; });
    }
    // Places the racer just before the stop zone, driving.
    void BeforeStopZone(VehicleController* r) {
        Vector3 zone = finish->transform()->position();
        Vector3 at = r->transform()->position();
        r->transform()->SetPosition(
            {at.x, zone.y - 1.95f, zone.z - finish->GetComponent<BoxCollider>()->size().z * 0.5f - 2.0f});
        r->_targetSpeed = 6.0f;
    }

    FinishTrigger* finish = nullptr;
    std::map<VehicleController*, int> changes;
};

TEST_F(Finish, EveryRacerWalksAgainStopsRacingAndLosesItsNamePlate) {
    SetUpRace(2);
    for (VehicleController* r : racers) {
        Shape(r, VehicleType::Car);
        changes[r] = 0;
        ASSERT_TRUE(r->worldCanvas);
        BeforeStopZone(r);
    }
    for (int i = 0; i < 150 && !(finish->HasFinished(racers[0]) && finish->HasFinished(racers[1])); ++i)
        StepFrames(1);
    StepFrames(2);
    for (VehicleController* r : racers) {
        SCOPED_TRACE(r->isPlayer ? "player" : "computer");
        EXPECT_TRUE(finish->HasFinished(r));
        EXPECT_EQ(r->currentVehicleType, VehicleType::Human);
        EXPECT_FALSE(r->isInitialized);
        EXPECT_FALSE(r->worldCanvas);
        EXPECT_EQ(changes[r], 1);
    }
}

}  // namespace
