// The section templates the level generator chains: one per kind, found by name.

#include <string>

#include "content/race/TrackSections.h"
#include "engine/Engine.h"
#include "foundation/SoundEffects/TrainSoundHandler.h"
#include "race/Level/Decor.h"
#include "race/Obstacles/BalloonHandler.h"
#include "race/Obstacles/BoulderHandler.h"
#include "race/Obstacles/CameraFollower.h"
#include "race/Obstacles/FireHandlers.h"
#include "race/Obstacles/ObstacleDestroyer.h"
#include "race/Obstacles/RollerRoadHandler.h"
#include "race/Obstacles/SmashedCarHandler.h"
#include "race/Obstacles/TrackTriggers.h"
#include "tests/support/SceneFixture.h"

namespace {

// Checks the section templates by two routes. The first test registers them, looks each up by the
// name of its kind and instantiates it, then inspects the child points and scenery groups that the
// generator relies on. The other tests call TrackSections::Build directly and look at the
// components inside the built section: which obstacle handlers it carries, its catch zone, and the
// crowd at the finish. Registration has to come before the lookup by name.
class SectionTemplates : public SceneFixture {};

TEST_F(SectionTemplates, EveryKindIsRegisteredUnderItsNameWithItsPoints) {
    TrackSections::RegisterTemplates();
    // The cast relies on the kinds being numbered from 0 without gaps, so a kind added below the
    // count is covered without touching the test.
    for (int k = 0; k < kObstacleTypeCount; ++k) {
        auto kind = static_cast<ObstacleType>(k);
        std::string name(ToString(kind));
        SCOPED_TRACE(name);
        ASSERT_TRUE(PrefabRegistry::Has(name));
        // Off the origin on all three axes, so a Start that ignores the requested position, or is
        // offset inside its section, cannot match by chance.
        Vector3 at{3.0f, 1.0f, 50.0f};
        GameObject* section = Instantiate(PrefabRegistry::Get(name), at, Quaternion::identity());
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->name, name);
        Transform* start = section->transform()->Find("Start");
        Transform* end = section->transform()->Find("End");
        ASSERT_NE(start, nullptr);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(start->position(), at);
        // With the section placed at z 50, End must lie beyond 55.
        EXPECT_GT(end->position().z, at.z + 5.0f);
        Transform* bg = section->transform()->Find("BG");
        ASSERT_NE(bg, nullptr);
        // The groups are read by index below, so their order counts as well as their presence.
        ASSERT_EQ(bg->childCount(), 3);
        EXPECT_EQ(bg->GetChild(0)->gameObject()->name, "Green");
        EXPECT_EQ(bg->GetChild(1)->gameObject()->name, "Snow");
        EXPECT_EQ(bg->GetChild(2)->gameObject()->name, "Desert");
        // Checked both ways: a kind that can come first must have the point, and one that cannot
        // must lack it.
        EXPECT_EQ(section->transform()->Find("Player_Start_Position") != nullptr, TrackSections::CanComeFirst(kind));
        EXPECT_EQ(section->transform()->Find("Final_Point") != nullptr, kind == ObstacleType::FinishPoint);
    }
}

template <class T>
int CountIn(GameObject* section) {
    // The cast is needed because the counts go into a braced list of ints, where an unsigned size
    // would be a narrowing error.
    return static_cast<int>(section->GetComponentsInChildren<T>(true).size());
}

// Each kind carries the obstacle handlers its obstacle calls for, and no other.
TEST_F(SectionTemplates, EachKindCarriesItsObstacleHandlers) {
    // Filled by position further down, so the field order must match the order of the counts
    // there. All are ints, so a swapped pair would still compile.
    struct Handlers {
        int boulders = 0, dropZones = 0, balloons = 0, walls = 0, climbWalls = 0, roughRoads = 0, wrecks = 0,
            fireRoads = 0, flames = 0, finishes = 0, trainSounds = 0;
        // Compares all fields, so a handler too many fails just like a missing one.
        bool operator==(const Handlers&) const = default;
    };
    auto expected = [](ObstacleType kind) {
        Handlers h;
        switch (kind) {
            case ObstacleType::Boulder:
                h.boulders = h.dropZones = 1;
                break;
            case ObstacleType::Balloon:
                h.balloons = 4;
                break;
            case ObstacleType::StoneWall:
            case ObstacleType::BridgeStoneWall:
            case ObstacleType::WoodBox:
            case ObstacleType::BridgeWoodBox:
                h.walls = 1;
                break;
            case ObstacleType::RockClimbingWall:
                h.climbWalls = 1;
                break;
            case ObstacleType::RollerRoad:
                h.roughRoads = 1;
                break;
            case ObstacleType::SmashedVehiclesRoad:
                h.wrecks = 8;
                break;
            case ObstacleType::FireRoad:
                h.fireRoads = h.flames = 1;
                break;
            case ObstacleType::FinishPoint:
                h.finishes = 1;
                break;
            case ObstacleType::Train:
                h.trainSounds = 1;
                break;
            // Kinds not named above must carry none of the eleven handlers.
            default:
                break;
        }
        return h;
    };
    for (int k = 0; k < kObstacleTypeCount; ++k) {
        auto kind = static_cast<ObstacleType>(k);
        SCOPED_TRACE(ToString(kind));
        GameObject* s = TrackSections::Build(kind, {}).section;
        Handlers found{CountIn<BoulderHandler>(s),    CountIn<BoulderDropTrigger>(s), CountIn<BalloonHandler>(s),
                       CountIn<ObstacleDestroyer>(s), CountIn<CameraFollower>(s),     CountIn<RollerRoadHandler>(s),
                       CountIn<SmashedCarHandler>(s), CountIn<FireRoadHandler>(s),    CountIn<FireParticleHandler>(s),
                       CountIn<FinishTrigger>(s),     CountIn<TrainSoundHandler>(s)};
        EXPECT_TRUE(found == expected(kind));
        // Every section has its catch zone below it.
        auto* zone = s->GetComponentInChildren<FallbackHelper>(true);
        ASSERT_NE(zone, nullptr);
        EXPECT_LT(zone->transform()->position().y, -10.0f);
        Object::Destroy(s);
    }
    // The last row of wrecked cars ends the crushing sound.
    GameObject* wrecks = TrackSections::Build(ObstacleType::SmashedVehiclesRoad, {}).section;
    int last = 0;
    // Each flagged car adds 1, so the sum of 4 means half of the 8 wrecks expected above belong to
    // the last row.
    for (SmashedCarHandler* car : wrecks->GetComponentsInChildren<SmashedCarHandler>(true))
        last += car->_isLast;
    EXPECT_EQ(last, 4);
}

TEST_F(SectionTemplates, TheFinishHasSpectatorsCheeringInThreeWays) {
    GameObject* finish = TrackSections::Build(ObstacleType::FinishPoint, {}).section;
    StepFrames(1);
    std::vector<float> ids;
    for (CrowdHandler* fan : finish->GetComponentsInChildren<CrowdHandler>(true)) {
        ASSERT_TRUE(fan->crowdAnimator);
        ids.push_back(fan->crowdAnimator->GetFloat("CheeringId"));
    }
    // In search order, fan i has (i % 3) * 0.5: fan 4 gets 1 * 0.5 = 0.5. These values are exact
    // in binary, so plain equality works.
    EXPECT_EQ(ids, (std::vector<float>{0.0f, 0.5f, 1.0f, 0.0f, 0.5f, 1.0f}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
