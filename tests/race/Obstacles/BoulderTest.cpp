// The boulder: a deployed bulldozer picks it up on its blade and carries it to the drop
// zone; a racer that touched it and changes to another shape is pushed back a unit.

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "race/Obstacles/BoulderHandler.h"
#include "tests/race/Obstacles/ObstacleFixture.h"

namespace {

constexpr float kFace = 3.5f;  // the boulder's near face, from the section's start

class Boulders : public ObstacleFixture {
protected:
    void SetUpRace(int racing = 1) {
        Race(ObstacleType::Boulder, racing);
        _boulder = InSection<BoulderHandler>()[0];
        Settle();
    }
    // Found once: carried, it is no longer under its section.
    BoulderHandler* Boulder() { return _boulder; }
    BoulderHandler* _boulder = nullptr;

    // Right against the boulder's face, standing.
    void AgainstBoulder(VehicleController* r) {
        PlaceAt(r, kFace - RacerTemplate::NoseOf(static_cast<int>(r->currentVehicleType)) + 0.05f);
        Hold(r);
    }

    // The racer's shape-change listeners besides those it had before the race.
    int Listeners(VehicleController* r) const { return r->UpdateVehicleEvent.Count(); }

    // The lowest z the racer reaches, from the section's start, over the given time.
    float LowestOver(VehicleController* r, float seconds) {
        float lowest = LocalZ(r);
        for (float t = 0.0f; t < seconds; t += kFrame) {
            StepFrames(1);
            lowest = std::min(lowest, LocalZ(r));
        }
        return lowest;
    }

    bool IsCarried(BoulderHandler* boulder, VehicleController* by) {
        Transform* blade = by->vehicleArts[static_cast<size_t>(VehicleType::Bulldozer)]->transform()->GetChild(1);
        return boulder->isCollided && boulder->carrier() == by && boulder->transform()->parent() == blade &&
               boulder->GetComponent<BoxCollider>()->isTrigger();
    }
};

TEST_F(Boulders, ADeployedBulldozerCarriesItToTheDropZone) {
    SetUpRace();
    VehicleController* r = racers[0];
    int before = Listeners(r);
    Shape(r, VehicleType::Bulldozer);
    AgainstBoulder(r);
    BoulderHandler* boulder = Boulder();
    StepFrames(2);
    ASSERT_TRUE(IsCarried(boulder, r));
    EXPECT_TRUE(log.Contains(LogType::Log, "Check!"));
    EXPECT_EQ(Listeners(r), before + 1);
    Transform* point = boulder->transform()->parent()->Find("BoulderPoint");
    EXPECT_EQ(boulder->gameObject()->layer(), point->gameObject()->layer());
    StepSeconds(0.8f);
    EXPECT_LT(Vector3::Distance(boulder->transform()->localPosition(), point->localPosition()), 0.01f);

    // Driven on into the drop zone.
    r->_targetSpeed = 6.0f;
    float x = boulder->transform()->position().x;
    for (int i = 0; i < 300 && !boulder->isTriggered; ++i)
        StepFrames(1);
    ASSERT_TRUE(boulder->isTriggered);
    StepSeconds(0.3f);
    Vector3 to = boulder->destination->position();
    Vector3 at = boulder->transform()->position();
    EXPECT_NEAR(at.x, x, 0.01f);
    EXPECT_NEAR(at.y, to.y, 0.01f);
    EXPECT_NEAR(at.z, to.z, 0.01f);
    EXPECT_EQ(boulder->transform()->parent(), nullptr);
    EXPECT_FALSE(boulder->GetComponent<BoxCollider>()->enabled());
    EXPECT_FALSE(boulder->GetComponent<Rigidbody>()->useGravity());
    EXPECT_EQ(boulder->GetComponent<Rigidbody>()->constraints(), RigidbodyConstraints::FreezeAll);
    EXPECT_EQ(boulder->carrier(), nullptr);

    // Dropped for good: the bulldozer's later shape changes leave it and the racer alone.
    EXPECT_EQ(boulder->subscriptionCount(), 0);
    EXPECT_EQ(Listeners(r), before);
    float z = LocalZ(r);
    Hold(r);
    Shape(r, VehicleType::Car);
    EXPECT_GT(LowestOver(r, 0.6f), z - 0.5f);
    EXPECT_NEAR(boulder->transform()->position().z, to.z, 0.01f);
}

TEST_F(Boulders, OtherShapesAreHeldUpByIt) {
    struct Case {
        VehicleType shape;
        bool deployed;
    };
    for (Case c : {Case{VehicleType::Human, false}, Case{VehicleType::Car, true}, Case{VehicleType::Drill, true},
                   Case{VehicleType::Bulldozer, false}}) {
        SCOPED_TRACE(std::string(ToString(c.shape)) + (c.deployed ? " deployed" : " deploying"));
        ResetEngine();
        SetUpRace();
        VehicleController* r = racers[0];
        if (c.shape != VehicleType::Human) Shape(r, c.shape, c.deployed);
        AgainstBoulder(r);
        r->_targetSpeed = 4.0f;
        BoulderHandler* boulder = Boulder();
        Vector3 lying = boulder->transform()->position();
        for (int i = 0; i < 25; ++i) {
            if (!c.deployed) r->isBulldozerInitialized = false;
            StepFrames(1);
        }
        EXPECT_FALSE(boulder->isCollided);
        EXPECT_EQ(boulder->carrier(), nullptr);
        EXPECT_EQ(boulder->transform()->parent(), sectionRoot);
        EXPECT_LT(Vector3::Distance(boulder->transform()->position(), lying), 0.01f);
        EXPECT_EQ(boulder->subscriptionCount(), 1);
        EXPECT_LT(LocalZ(r) + RacerTemplate::NoseOf(static_cast<int>(c.shape)), kFace + 0.5f);
    }
}

TEST_F(Boulders, ABulldozerPicksItUpOnceDeployedWhileTouching) {
    SetUpRace();
    VehicleController* r = racers[0];
    Shape(r, VehicleType::Bulldozer, false);
    AgainstBoulder(r);
    for (int i = 0; i < 5; ++i) {
        r->isBulldozerInitialized = false;
        StepFrames(1);
    }
    ASSERT_FALSE(Boulder()->isCollided);
    r->isBulldozerInitialized = true;
    StepFrames(2);
    EXPECT_TRUE(IsCarried(Boulder(), r));
}

TEST_F(Boulders, TwoRacersSubscribeOnceEachAndOnlyTheOneThatChangesIsPushedBack) {
    SetUpRace(2);
    VehicleController* a = racers[0];
    VehicleController* b = racers[1];
    int aBefore = Listeners(a), bBefore = Listeners(b);
    AgainstBoulder(a);
    AgainstBoulder(b);
    StepFrames(5);
    // Touches again and again: still one subscription each.
    for (int i = 0; i < 3; ++i) {
        PlaceAt(a, 1.0f);
        StepFrames(2);
        AgainstBoulder(a);
        StepFrames(3);
    }
    BoulderHandler* boulder = Boulder();
    EXPECT_EQ(Listeners(a), aBefore + 1);
    EXPECT_EQ(Listeners(b), bBefore + 1);
    EXPECT_EQ(boulder->subscriptionCount(), 2);

    float aZ = LocalZ(a), bZ = LocalZ(b);
    Shape(a, VehicleType::Car);
    Hold(a);
    EXPECT_FALSE(boulder->IsSubscribed(a));
    EXPECT_TRUE(boulder->IsSubscribed(b));
    float lowest = LowestOver(a, 0.55f);
    EXPECT_NEAR(lowest, aZ - 1.0f, 0.05f);
    EXPECT_NEAR(LocalZ(b), bZ, 0.01f);
    // The boulder was not being carried: it lies where it lay.
    EXPECT_FALSE(boulder->isCollided);
    EXPECT_EQ(boulder->transform()->parent(), sectionRoot);
    EXPECT_FALSE(boulder->GetComponent<BoxCollider>()->isTrigger());
}

TEST_F(Boulders, OnlyTheCarriersChangeReleasesItAndThenNoRacerListens) {
    SetUpRace(3);
    VehicleController* a = racers[0];
    VehicleController* b = racers[1];
    VehicleController* c = racers[2];
    int aBefore = Listeners(a), bBefore = Listeners(b), cBefore = Listeners(c);
    AgainstBoulder(b);
    AgainstBoulder(c);
    StepFrames(3);
    Shape(a, VehicleType::Bulldozer);
    AgainstBoulder(a);
    StepFrames(3);
    BoulderHandler* boulder = Boulder();
    ASSERT_TRUE(IsCarried(boulder, a));
    ASSERT_TRUE(boulder->IsSubscribed(b));
    ASSERT_TRUE(boulder->IsSubscribed(c));

    // A human beside it changes: it is pushed back; the bulldozer keeps the boulder.
    float bZ = LocalZ(b), cZ = LocalZ(c);
    Shape(b, VehicleType::Car);
    Hold(b);
    EXPECT_TRUE(IsCarried(boulder, a));
    EXPECT_NEAR(LowestOver(b, 0.55f), bZ - 1.0f, 0.05f);
    EXPECT_TRUE(IsCarried(boulder, a));
    EXPECT_NEAR(LocalZ(c), cZ, 0.01f);

    // The carrier changes: the boulder falls off, lies free, and nobody listens any more.
    float aZ = LocalZ(a);
    Shape(a, VehicleType::Car);
    Hold(a);
    EXPECT_FALSE(boulder->isCollided);
    EXPECT_EQ(boulder->carrier(), nullptr);
    EXPECT_EQ(boulder->transform()->parent(), nullptr);
    EXPECT_FALSE(boulder->GetComponent<BoxCollider>()->isTrigger());
    EXPECT_EQ(boulder->gameObject()->layer(), BoulderHandler::kFreeLayer);
    EXPECT_EQ(boulder->transform()->rotation(), Quaternion::identity());
    EXPECT_EQ(boulder->subscriptionCount(), 0);
    EXPECT_EQ(Listeners(a), aBefore);
    EXPECT_EQ(Listeners(b), bBefore);
    EXPECT_EQ(Listeners(c), cBefore);
    EXPECT_NEAR(LowestOver(a, 0.55f), aZ - 1.0f, 0.05f);
}

TEST_F(Boulders, ABulldozerThatDropsItPicksItUpAgainWhenItChangesBack) {
    SetUpRace();
    VehicleController* r = racers[0];
    Shape(r, VehicleType::Bulldozer);
    AgainstBoulder(r);
    StepFrames(3);
    ASSERT_TRUE(IsCarried(Boulder(), r));
    Shape(r, VehicleType::Car);
    Hold(r);
    StepSeconds(1.0f);
    ASSERT_FALSE(Boulder()->isCollided);
    Shape(r, VehicleType::Bulldozer);
    r->_targetSpeed = 3.0f;
    for (int i = 0; i < 100 && !Boulder()->isCollided; ++i)
        StepFrames(1);
    EXPECT_TRUE(IsCarried(Boulder(), r));
}

// The player's shape change straightens the racer with a rotation tween of its own; the
// obstacle's push-back, started by the same change, runs to its end.
TEST_F(Boulders, ThePlayersShapeChangeLeavesThePushBackRunning) {
    SetUpRace();
    VehicleController* p = racers[0];
    ASSERT_TRUE(p->isPlayer);
    AgainstBoulder(p);
    StepFrames(3);
    float z = LocalZ(p);
    Shape(p, VehicleType::Car);
    Hold(p);
    EXPECT_NEAR(LowestOver(p, 0.55f), z - 1.0f, 0.05f);
}

}  // namespace
