// Whole races from the shipped data: the race scene is built as the game builds it, the
// three computer racers drive by their own rules and a scripted player presses the
// vehicle the game recommends, until every racer has crossed the finish line.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "foundation/AddOns/Prefs.h"
#include "engine/physics/Collider.h"
#include "race/Level/FinishPointHandler.h"
#include "race/Level/LevelSets.h"
#include "tests/race/Level/RaceRun.h"
#include "tests/support/SceneFixture.h"

using AddOns::Prefs;

namespace {
// Simulated seconds a level may take; the shipped levels take 11 to 25.
constexpr float kLevelLimit = 60.0f;
constexpr uint64_t kSeed = 20261231;

struct LevelRun {
    int levelIndex = -1;
    RaceResult result;
    std::array<Vector3, 4> positions{};  // the player first
};

int DefaultSetSize() {
    return static_cast<int>(LevelSets::LoadFile(std::string(VELKARO_CONTENT_DIR) + "/" + LevelSets::kDefaultSet).size());
}

// Computers that had crossed the line strictly before the player, and at the same step.
int ComputersAhead(const RaceResult& r, bool sameStepToo) {
    return static_cast<int>(std::count_if(r.computerTimes.begin(), r.computerTimes.end(), [&](float t) {
        return sameStepToo ? t <= r.playerTime : t < r.playerTime;
    }));
}
}  // namespace

class RaceEndToEnd : public SceneFixture {
protected:
    void FreshEngine() {
        EngineOptions o;
        o.dataDir = dataDir;
        o.randomSeed = kSeed;
        Engine::ResetForTests(o);
    }

    // Plays the saved level (or the given index, when it is not negative) to the end.
    LevelRun Play(int index, bool monetization = false) {
        if (index >= 0) {
            Prefs::SetCurrentLevelIndexPlaying(index);
            // Nothing completed yet, so the level asked for is the one built.
            Prefs::SetPreviousLevelIndexCompleted(-1);
        }
        RaceScene::Scene s = RaceScene::Build({VELKARO_CONTENT_DIR, monetization});
        StepFrames(2);
        LevelRun run;
        run.levelIndex = s.generator->currentLevelIndex;
        run.result = RunLevel(s, kLevelLimit);
        std::vector<VehicleController*> racers = s.all();
        for (size_t i = 0; i < racers.size() && i < run.positions.size(); ++i)
            run.positions[i] = racers[i]->transform()->position();
        return run;
    }
};

TEST_F(RaceEndToEnd, LevelOneFromAFreshInstallRunsToTheFinishAndAdvancesTheSavedLevel) {
    FreshEngine();
    ASSERT_EQ(Prefs::UserLev(), 1);
    LevelRun run = Play(-1, true);

    EXPECT_EQ(run.levelIndex, 1);
    const RaceResult& r = run.result;
    EXPECT_TRUE(r.playerFinished);
    EXPECT_EQ(r.computersFinished, (std::array<bool, 3>{true, true, true}));
    EXPECT_LT(r.seconds, kLevelLimit);
    EXPECT_GE(r.presses, 1) << "the first level teaches a vehicle";
    // The position shown is the number of computer racers across the line before the player.
    EXPECT_GE(r.position, ComputersAhead(r, false));
    EXPECT_LE(r.position, ComputersAhead(r, true));
    EXPECT_GE(r.position, 0);
    EXPECT_LE(r.position, 3);

    EXPECT_EQ(Prefs::UserLev(), 2);
    EXPECT_EQ(Prefs::PreviousLevelIndexCompleted(), 1);

    // The progress survives a restart of the game, and the next build plays level 2.
    Restart();
    EXPECT_EQ(Prefs::UserLev(), 2);
    RaceScene::Scene next = RaceScene::Build({VELKARO_CONTENT_DIR, false});
    StepFrames(2);
    EXPECT_EQ(next.generator->currentLevelIndex, 2);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 2);
}

TEST_F(RaceEndToEnd, TheSameSeedGivesTheSameRaceTwice) {
    FreshEngine();
    LevelRun first = Play(1);
    FreshEngine();
    LevelRun second = Play(1);

    ASSERT_TRUE(first.result.allFinished());
    EXPECT_EQ(first.levelIndex, second.levelIndex);
    EXPECT_EQ(first.result.position, second.result.position);
    EXPECT_EQ(first.result.presses, second.result.presses);
    // Bit for bit: the same frames, the same physics, the same draws.
    EXPECT_EQ(first.result.playerTime, second.result.playerTime);
    EXPECT_EQ(first.result.computerTimes, second.result.computerTimes);
    EXPECT_EQ(first.result.seconds, second.result.seconds);
    for (size_t i = 0; i < first.positions.size(); ++i) {
        SCOPED_TRACE("racer " + std::to_string(i));
        EXPECT_EQ(first.positions[i].x, second.positions[i].x);
        EXPECT_EQ(first.positions[i].y, second.positions[i].y);
        EXPECT_EQ(first.positions[i].z, second.positions[i].z);
    }
}

class EveryDefaultLevel : public RaceEndToEnd, public ::testing::WithParamInterface<int> {};

TEST_P(EveryDefaultLevel, AllFourRacersFinishInBoundedTime) {
    FreshEngine();
    const int index = GetParam();
    LevelRun run = Play(index);
    ASSERT_EQ(run.levelIndex, index);
    const RaceResult& r = run.result;
    EXPECT_TRUE(r.playerFinished) << "player stopped at z " << run.positions[0].z;
    for (size_t i = 0; i < r.computersFinished.size(); ++i)
        EXPECT_TRUE(r.computersFinished[i]) << "computer racer " << i + 1 << " stopped at z " << run.positions[i + 1].z;
    EXPECT_LT(r.seconds, kLevelLimit);
    EXPECT_GE(r.position, ComputersAhead(r, false));
    EXPECT_LE(r.position, ComputersAhead(r, true));
    EXPECT_EQ(Prefs::PreviousLevelIndexCompleted(), index);
}

INSTANTIATE_TEST_SUITE_P(ShippedSet, EveryDefaultLevel, ::testing::Range(0, DefaultSetSize()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// A helicopter keeps 15 units above the ground and more after a drop; the finish line and
// the stopping zone behind it reach that high, and the race scene's finish section has one
// line that completes the level.
TEST_F(RaceEndToEnd, TheFinishSectionCatchesARacerFlyingAtCruisingHeight) {
    RaceScene::RegisterSectionTemplates();
    GameObject* finish = Instantiate(PrefabRegistry::Get(std::string(ToString(ObstacleType::FinishPoint))),
                                     Vector3{0.0f, -10.0f, 300.0f}, Quaternion::identity());
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->GetComponentsInChildren<FinishPointHandler>(true).size(), 1u);
    for (const char* name : {"FinishLine", "FinishTrigger"}) {
        SCOPED_TRACE(name);
        Transform* t = finish->transform()->Find(name);
        ASSERT_NE(t, nullptr);
        auto* box = t->gameObject()->GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isTrigger());
        const float bottom = t->position().y + box->center().y - box->size().y * 0.5f;
        const float top = t->position().y + box->center().y + box->size().y * 0.5f;
        EXPECT_LE(bottom, -10.0f + 0.5f);
        EXPECT_GE(top, -10.0f + 40.0f);
    }
}

TEST(ShippedLevelSet, HasTheLevelsTheTableRuns) {
    // Guards the table above: an unreadable set would leave it empty and prove nothing.
    EXPECT_GE(DefaultSetSize(), 31);
}
