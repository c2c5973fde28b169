// The rough road that the road roller flattens, and the wrecked cars that the deployed
// monster truck crushes.

#include <cmath>
#include <string>

#include "engine/render/Renderer.h"
#include "race/Obstacles/RollerRoadHandler.h"
#include "race/Obstacles/SmashedCarHandler.h"
#include "tests/race/Obstacles/ObstacleFixture.h"

namespace {

// Checks two kinds of road that give way through a blend shape weight running from 0 to 100. For
// RollerRoad, tests park or drive a roller and compare the road's shapeBlending with the share of
// the way covered, which Expected works out from world positions; from about 30 on, the road eases
// to 100 by itself. For WreckedCars, a car marks itself smashed when the truck reaches it, and its
// weight then rises over time. Both SetUpRace methods must run first, since they fetch the
// handlers from the newly built section.
class RollerRoad : public ObstacleFixture {
protected:
    void SetUpRace() {
        Race(ObstacleType::RollerRoad);
        road = InSection<RollerRoadHandler>()[0];
        Settle();
    }
    // The flattening the road should show with the racer where it stands.
    float Expected(VehicleController* r) const {
        // The distance is in three dimensions, so a sideways offset counts too. With a
        // totalDistance of 9.38 and 7.0 left, the share is 2.38 / 9.38, or about 25.4; anything
        // farther away than 9.38 clamps to 0.
        float left = Vector3::Distance(r->transform()->position(), road->endPoint->position());
        return std::clamp((road->totalDistance - left) / road->totalDistance * 100.0f, 0.0f, 100.0f);
    }
    // Reads the weight the renderer holds, so a test can tell whether the road's number reached
    // the mesh.
    float Weight() const { return road->_roadRoller->GetBlendShapeWeight(0); }

    RollerRoadHandler* road = nullptr;
};

TEST_F(RollerRoad, TheFlatteningFollowsTheRollerUntilAThirdThenEasesToFlat) {
    SetUpRace();
    EXPECT_FLOAT_EQ(road->totalDistance, 9.38f);
    VehicleController* p = racers[0];
    Shape(p, VehicleType::Roller);
    float last = 0.0f;
    // Three spots, each nearer the end and all below 30, where the road still follows the roller
    // directly.
    for (float z : {4.0f, 4.8f, 5.6f}) {
        SCOPED_TRACE(z);
        PlaceAt(p, z);
        Hold(p);
        StepFrames(10);  // settled on the road
        float expected = Expected(p);
        ASSERT_GT(expected, last);
        ASSERT_LT(expected, 30.0f);
        EXPECT_NEAR(road->shapeBlending, expected, 0.5f);
        EXPECT_FLOAT_EQ(Weight(), road->shapeBlending);
        last = expected;
    }
    // Past a third of the way: every frame of contact eases the rest to flat in 0.3 s.
    PlaceAt(p, 6.5f);
    Hold(p);
    StepFrames(10);
    ASSERT_GE(road->shapeBlending, 30.0f);
    StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(road->shapeBlending, 100.0f);
    EXPECT_FLOAT_EQ(Weight(), 100.0f);
}

// The roller belongs to a racer that hangs anywhere in the scene: its own local position
// means nothing to the road.
TEST_F(RollerRoad, ItMeasuresInTheWorld) {
    SetUpRace();
    VehicleController* p = racers[0];
    Shape(p, VehicleType::Roller);
    GameObject* holder = GameObject::Create("Holder");
    // Puts the racer's local z 40 below its world z, so a measurement from local coordinates would
    // miss by far.
    holder->transform()->SetPosition({0.0f, 0.0f, 40.0f});
    p->transform()->SetParent(holder->transform(), true);
    PlaceAt(p, 5.0f);
    Hold(p);
    StepFrames(10);
    float expected = Expected(p);
    // Above 5, the expected value cannot be met by a blend left at 0.
    ASSERT_GT(expected, 5.0f);
    EXPECT_NEAR(road->shapeBlending, expected, 0.5f);
}

TEST_F(RollerRoad, TheBlendStaysWithinNoneToFlat) {
    SetUpRace();
    VehicleController* p = racers[0];
    Shape(p, VehicleType::Roller);
    // At the near edge of the road in the outer lane: farther from the end than the road is long.
    PlaceAt(p, 3.2f);
    // Kept so that the racer can return to its own lane for the drive.
    Vector3 at = p->transform()->position();
    p->transform()->SetPosition({sectionRoot->position().x + 4.5f, at.y, at.z});
    Hold(p);
    for (int i = 0; i < 12; ++i) {
        StepFrames(1);
        EXPECT_GE(road->shapeBlending, 0.0f);
        EXPECT_GE(Weight(), 0.0f);
    }
    // Confirms that the case is real: at a distance of 9.9, for example, the unclamped share would
    // be about -5.5.
    ASSERT_GT(Vector3::Distance(p->transform()->position(), road->endPoint->position()), road->totalDistance);
    EXPECT_FLOAT_EQ(road->shapeBlending, 0.0f);
    // Driven over it to the end: flat, never beyond.
    p->transform()->SetPosition(at);
    p->_targetSpeed = 6.0f;
    for (int i = 0; i < 150; ++i) {
        StepFrames(1);
        ASSERT_LE(road->shapeBlending, 100.0f);
    }
    EXPECT_FLOAT_EQ(road->shapeBlending, 100.0f);
}

TEST_F(RollerRoad, OtherShapesLeaveItRough) {
    for (VehicleType shape : {VehicleType::Human, VehicleType::Car, VehicleType::MonsterTruck}) {
        SCOPED_TRACE(ToString(shape));
        ResetEngine();
        SetUpRace();
        VehicleController* p = racers[0];
        Shape(p, shape);
        PlaceAt(p, 4.0f);
        p->_targetSpeed = 6.0f;
        StepSeconds(2.0f);
        // Proves that the racer did cross, so the zero weights do not come from stopping short.
        ASSERT_GT(LocalZ(p), 12.0f);
        EXPECT_FLOAT_EQ(road->shapeBlending, 0.0f);
        EXPECT_FLOAT_EQ(Weight(), 0.0f);
    }
}

// Finds wrecked cars by lane and row and drives over them. PlaceAt keeps the racer's x, so a car
// looked up before placing is still the one in its lane.
class WreckedCars : public ObstacleFixture {
protected:
    void SetUpRace(int racing = 1) {
        Race(ObstacleType::SmashedVehiclesRoad, racing);
        cars = InSection<SmashedCarHandler>();
        Settle();
    }
    // The car in the racer's lane, in the first or the last row.
    SmashedCarHandler* CarBefore(VehicleController* r, bool last) const {
        // World x within 0.5 means the same lane. With no match the result is null, which the
        // shape test checks before use.
        for (SmashedCarHandler* car : cars)
            if (car->_isLast == last && std::abs(car->transform()->position().x - r->transform()->position().x) < 0.5f)
                return car;
        return nullptr;
    }
    void DriveOver(VehicleController* r, float seconds) {
        PlaceAt(r, 2.0f);
        Hold(r);
        r->_targetSpeed = 6.0f;
        StepSeconds(seconds);
    }
    static float Weight(SmashedCarHandler* car) { return car->_smashedCar->GetBlendShapeWeight(0); }

    std::vector<SmashedCarHandler*> cars;
};

TEST_F(WreckedCars, OnlyTheDeployedMonsterTruckCrushesThem) {
    struct Case {
        VehicleType shape;
        bool deployed;
        bool crushes;
    };
    // The car has the monster truck's flag set as well, since Shape sets all of them, so the flag
    // alone must not crush anything.
    for (Case c : {Case{VehicleType::MonsterTruck, true, true}, Case{VehicleType::MonsterTruck, false, false},
                   Case{VehicleType::Car, true, false}, Case{VehicleType::Human, false, false}}) {
        SCOPED_TRACE(std::string(ToString(c.shape)) + (c.deployed ? "" : " deploying"));
        ResetEngine();
        SetUpRace();
        VehicleController* p = racers[0];
        if (c.shape != VehicleType::Human) Shape(p, c.shape, c.deployed);
        SmashedCarHandler* first = CarBefore(p, false);
        ASSERT_NE(first, nullptr);
        PlaceAt(p, 2.0f);
        Hold(p);
        p->_targetSpeed = 6.0f;
        for (int i = 0; i < 100; ++i) {
            // Cleared before each frame, so that deploying cannot finish during the 100 frames.
            if (!c.deployed) p->isMonsterTruckInitialized = false;
            StepFrames(1);
        }
        EXPECT_EQ(first->_isSmashed, c.crushes);
        EXPECT_FLOAT_EQ(Weight(first), c.crushes ? 100.0f : 0.0f);
        EXPECT_FLOAT_EQ(first->shapeBlending, c.crushes ? 100.0f : 0.0f);
    }
}

TEST_F(WreckedCars, TheCrushTakesHalfASecondAndItsSoundEndsAfterTheLastRow) {
    SetUpRace();
    // Looping, the crushing sound plays until it is stopped.
    EffectSource(SoundType::SmashCar)->loop = true;
    VehicleController* p = racers[0];
    Shape(p, VehicleType::MonsterTruck);
    SmashedCarHandler* first = CarBefore(p, false);
    SmashedCarHandler* last = CarBefore(p, true);
    PlaceAt(p, 2.0f);
    Hold(p);
    p->_targetSpeed = 6.0f;
    int plays = Plays(SoundType::SmashCar);
    for (int i = 0; i < 200 && !first->_isSmashed; ++i)
        StepFrames(1);
    ASSERT_TRUE(first->_isSmashed);
    EXPECT_EQ(Plays(SoundType::SmashCar), plays + 1);
    // Halfway through the half second; the wide limits of 10 and 90 leave room for the form of the
    // easing curve.
    StepSeconds(0.25f);
    EXPECT_GT(Weight(first), 10.0f);
    EXPECT_LT(Weight(first), 90.0f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Weight(first), 100.0f);
    // The first row does not end the sound.
    EXPECT_TRUE(Playing(SoundType::SmashCar));

    for (int i = 0; i < 200 && !last->_isSmashed; ++i)
        StepFrames(1);
    ASSERT_TRUE(last->_isSmashed);
    // The sound must outlast the crush itself: it still plays at 0.8 s and has stopped by 0.95 s.
    StepSeconds(0.8f);
    EXPECT_TRUE(Playing(SoundType::SmashCar));
    StepSeconds(0.15f);
    EXPECT_FALSE(Playing(SoundType::SmashCar));
    EXPECT_FLOAT_EQ(Weight(last), 100.0f);
}

TEST_F(WreckedCars, AComputersTruckCrushesThemSilently) {
    SetUpRace(2);
    // The player's racer is put away, so it cannot add to the play count.
    racers[0]->gameObject()->SetActive(false);
    VehicleController* computer = racers[1];
    Shape(computer, VehicleType::MonsterTruck);
    int plays = Plays(SoundType::SmashCar);
    DriveOver(computer, 3.0f);
    EXPECT_TRUE(CarBefore(computer, false)->_isSmashed);
    EXPECT_TRUE(CarBefore(computer, true)->_isSmashed);
    EXPECT_EQ(Plays(SoundType::SmashCar), plays);
}

}  // namespace
