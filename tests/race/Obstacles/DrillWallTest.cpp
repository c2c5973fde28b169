// The walls and box stacks that a deployed drill breaks through: the intact art gives way
// to a broken copy, the wall stops blocking, and after the level it stands again.

#include <string>

#include "engine/physics/Collider.h"
#include "race/Level/LevelManager.h"
#include "race/Obstacles/ObstacleDestroyer.h"
#include "tests/race/Obstacles/ObstacleFixture.h"

namespace {

// Checks how a drill goes through a wall by driving racers into a real track section and reading
// the wall's state afterwards. SetUpRace builds the race and finds the ObstacleDestroyer in it;
// AgainstWall then brings a racer into contact, and the next frames let the physics act on it.
// Stands and BrokenCopies give the result, while play counts and the vibration pause show what the
// player hears and feels. One test covers all kinds through a table; the rules on timing and
// repeats are tried on single kinds.
constexpr float kFace = 2.5f;  // the wall's near face, from the section's start

// Pairs a section with the sound its wall must carry, so one loop can check rock and wood alike.
struct WallKind {
    ObstacleType section;
    SoundType sound;
};
constexpr WallKind kWalls[] = {{ObstacleType::StoneWall, SoundType::RockBreak},
                               {ObstacleType::BridgeStoneWall, SoundType::RockBreak},
                               {ObstacleType::WoodBox, SoundType::WoodBreak},
                               {ObstacleType::BridgeWoodBox, SoundType::WoodBreak}};

class DrillWalls : public ObstacleFixture {
protected:
    void SetUpRace(ObstacleType kind, int racing = 1) {
        Race(kind, racing);
        wall = InSection<ObstacleDestroyer>()[0];
        Settle();
    }
    void AgainstWall(VehicleController* r) {
        // The nose, not the origin, has to touch: with a nose 1.0 ahead of the origin, the origin
        // goes to 1.55 and the nose to 2.55, so the two overlap by 0.05 without any speed.
        PlaceAt(r, kFace - RacerTemplate::NoseOf(static_cast<int>(r->currentVehicleType)) + 0.05f);
        Hold(r);
    }
    // Counts direct children by name, adding each match as 1. A copy still counts once its pieces
    // are gone, because its root stays under the wall.
    int BrokenCopies() const {
        int n = 0;
        for (int i = 0; i < wall->transform()->childCount(); ++i)
            n += wall->transform()->GetChild(i)->gameObject()->name == "FracturedWall";
        return n;
    }
    // All three signs must agree, so a false result only says that at least one has changed; the
    // first test therefore checks art and collider one by one as well.
    bool Stands() const {
        return wall->targetArt->activeSelf() && wall->GetComponent<BoxCollider>()->enabled() && !wall->isBroken();
    }

    ObstacleDestroyer* wall = nullptr;
};

TEST_F(DrillWalls, ADeployedDrillBreaksEveryKindWithItsSound) {
    for (WallKind k : kWalls) {
        SCOPED_TRACE(ToString(k.section));
        ResetEngine();
        SetUpRace(k.section);
        VehicleController* p = racers[0];
        ASSERT_EQ(wall->soundType, k.sound);
        Shape(p, VehicleType::Drill);
        PlaceAt(p, 0.0f);
        Hold(p);
        StepSeconds(0.3f);  // the shape change's vibration pause is over
        // Has to be true beforehand, or the false after the break would prove nothing about the
        // break's own vibration.
        ASSERT_TRUE(CanVibrate());
        int plays = Plays(k.sound);
        AgainstWall(p);
        StepFrames(2);
        ASSERT_FALSE(Stands());
        EXPECT_FALSE(wall->targetArt->activeSelf());
        EXPECT_FALSE(wall->GetComponent<BoxCollider>()->enabled());
        ASSERT_EQ(BrokenCopies(), 1);
        Transform* broken = wall->transform()->Find("FracturedWall");
        EXPECT_LT(Vector3::Distance(broken->position(), wall->transform()->position()), 1e-4f);
        EXPECT_EQ(broken->rotation(), Quaternion::identity());
        EXPECT_EQ(Plays(k.sound), plays + 1);
        EXPECT_FALSE(CanVibrate());
        // The drill drives on through.
        p->_targetSpeed = 6.0f;
        StepSeconds(2.0f);
        EXPECT_GT(LocalZ(p), kFace + 2.0f);
    }
}

TEST_F(DrillWalls, OtherShapesAndADeployingDrillAreHeldUp) {
    struct Case {
        VehicleType shape;
        bool deployed;
    };
    // The car and the bulldozer come with the drill's deploy flag set too, which shows that the
    // flag without the drill's shape breaks nothing.
    for (Case c : {Case{VehicleType::Drill, false}, Case{VehicleType::Human, false}, Case{VehicleType::Car, true},
                   Case{VehicleType::Bulldozer, true}}) {
        SCOPED_TRACE(std::string(ToString(c.shape)) + (c.deployed ? "" : " deploying"));
        ResetEngine();
        SetUpRace(ObstacleType::StoneWall);
        VehicleController* p = racers[0];
        if (c.shape != VehicleType::Human) Shape(p, c.shape, c.deployed);
        AgainstWall(p);
        p->_targetSpeed = 4.0f;
        for (int i = 0; i < 25; ++i) {
            // Cleared before each frame, so the drill stays in its deploying state for all 25,
            // however short its deploy time is.
            if (!c.deployed) p->isDrillInitialized = false;
            StepFrames(1);
        }
        EXPECT_TRUE(Stands());
        EXPECT_EQ(BrokenCopies(), 0);
        // The nose began at 2.55 and may be pressed in as far as 3.0, but not through.
        EXPECT_LT(LocalZ(p) + RacerTemplate::NoseOf(static_cast<int>(c.shape)), kFace + 0.5f);
    }
}

TEST_F(DrillWalls, ItBreaksOnceThoughTwoDrillsHitItTogetherAndStandsAgainAfterTheLevel) {
    SetUpRace(ObstacleType::StoneWall, 2);
    for (VehicleController* r : racers) {
        Shape(r, VehicleType::Drill);
        AgainstWall(r);
    }
    int plays = Plays(SoundType::RockBreak);
    StepFrames(3);
    EXPECT_FALSE(Stands());
    EXPECT_EQ(BrokenCopies(), 1);
    EXPECT_EQ(Plays(SoundType::RockBreak), plays + 1);

    LevelManager::onLevelComplete.Invoke();
    // No frame runs after Invoke, so the wall has to be restored within the call itself.
    EXPECT_TRUE(Stands());
    // A new level: it can be broken again.
    StepSeconds(2.5f);  // the broken pieces are gone
    for (VehicleController* r : racers)
        AgainstWall(r);
    StepFrames(3);
    EXPECT_FALSE(Stands());
    // Two, as the emptied first copy is still a child beside the new one.
    EXPECT_EQ(BrokenCopies(), 2);
}

// A wall built of more than one solid part: the drill still touches it after the break,
// and the wall still breaks only once.
TEST_F(DrillWalls, ItBreaksOnceWhileTheDrillGoesOnTouchingIt) {
    SetUpRace(ObstacleType::StoneWall);
    auto* back = wall->gameObject()->AddComponent<BoxCollider>();
    back->SetSize({TrackSections::kWidth, 4.0f, 0.5f});
    back->SetCenter({0.0f, 0.0f, 0.25f});
    VehicleController* p = racers[0];
    Shape(p, VehicleType::Drill);
    AgainstWall(p);
    StepFrames(2);
    ASSERT_EQ(BrokenCopies(), 1);
    // The nose moves to 3.05, half a unit deeper than at the first contact.
    PlaceAt(p, 3.0f - RacerTemplate::NoseOf(static_cast<int>(VehicleType::Drill)) + 0.05f);
    StepFrames(10);
    EXPECT_FALSE(Stands());
    EXPECT_EQ(BrokenCopies(), 1);
}

TEST_F(DrillWalls, AComputersDrillBreaksItSilently) {
    SetUpRace(ObstacleType::WoodBox, 2);
    racers[0]->gameObject()->SetActive(false);
    VehicleController* computer = racers[1];
    ASSERT_FALSE(computer->isPlayer);
    Shape(computer, VehicleType::Drill);
    PlaceAt(computer, 0.0f);
    Hold(computer);
    StepSeconds(0.3f);
    ASSERT_TRUE(CanVibrate());
    int plays = Plays(SoundType::WoodBreak);
    AgainstWall(computer);
    StepFrames(2);
    EXPECT_FALSE(Stands());
    EXPECT_EQ(Plays(SoundType::WoodBreak), plays);
    EXPECT_TRUE(CanVibrate());
}

TEST_F(DrillWalls, ThePiecesFlyApartThenLoseTheirCollidersAndGo) {
    SetUpRace(ObstacleType::StoneWall);
    VehicleController* p = racers[0];
    Shape(p, VehicleType::Drill);
    AgainstWall(p);
    StepFrames(2);
    auto* effect = wall->transform()->Find("FracturedWall")->GetComponent<DestroyEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->fracturedArt.size(), 6u);
    StepFrames(1);
    for (const Ref<Rigidbody>& piece : effect->fracturedArt) {
        EXPECT_GT(piece->velocity().magnitude(), 1.0f);
        EXPECT_TRUE(piece->GetComponent<Collider>()->enabled());
    }
    // By now the pieces still exist but no longer collide; 1.6 s later they are destroyed and each
    // Ref tests false.
    StepSeconds(0.75f);
    for (const Ref<Rigidbody>& piece : effect->fracturedArt) {
        ASSERT_TRUE(piece);
        EXPECT_FALSE(piece->GetComponent<Collider>()->enabled());
    }
    StepSeconds(1.6f);
    for (const Ref<Rigidbody>& piece : effect->fracturedArt)
        EXPECT_FALSE(piece);
}

}  // namespace
