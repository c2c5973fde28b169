// Whole races from the shipped data: the race scene is built as the game builds it, the
// three computer racers drive by their own rules and a scripted player presses the
// vehicle the game recommends, until every racer has crossed the finish line.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "foundation/AddOns/Prefs.h"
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

int SetSize(const char* file) {
    return static_cast<int>(LevelSets::LoadFile(std::string(VELKARO_CONTENT_DIR) + "/" + file).size());
}

// Computers that had crossed the line strictly before the player, and at the same step.
int ComputersAhead(const RaceResult& r, bool sameStepToo) {
    return static_cast<int>(std::count_if(r.computerTimes.begin(), r.computerTimes.end(),
                                          [&](float t) { return sameStepToo ? t <= r.playerTime : t < r.playerTime; }));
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

// A level of one of the shipped sets: the default one, or an A/B set chosen as the saved
// A/B values choose it.
struct ShippedLevel {
    std::string set;
    bool shortLevels = false;
    int fasterProgression = 0;
    int index = 0;
};

void PrintTo(const ShippedLevel& level, std::ostream* os) {
    *os << level.set << " level " << level.index;
}

std::vector<ShippedLevel> ShippedLevels() {
    struct Set {
        const char* name;
        const char* file;
        bool shortLevels;
        int faster;
        int first;  // index 0 of an A/B set is the default set's
    };
    const Set sets[] = {{"Default", LevelSets::kDefaultSet, false, 0, 0},
                        {"Short", LevelSets::kShortSet, true, 0, 1},
                        {"Faster1", LevelSets::kFasterSets[0], false, 1, 1},
                        {"Faster2", LevelSets::kFasterSets[1], false, 2, 1},
                        {"Faster3", LevelSets::kFasterSets[2], false, 3, 1}};
    std::vector<ShippedLevel> out;
    for (const Set& set : sets) {
        const int count = SetSize(set.file);
        for (int i = set.first; i < count; ++i)
            out.push_back({set.name, set.shortLevels, set.faster, i});
    }
    return out;
}

class EveryShippedLevel : public RaceEndToEnd, public ::testing::WithParamInterface<ShippedLevel> {};

TEST_P(EveryShippedLevel, AllFourRacersFinishInBoundedTime) {
    FreshEngine();
    const ShippedLevel& level = GetParam();
    Prefs::SetABTest_Short_Levels(level.shortLevels);
    Prefs::SetABTest_Faster_Unlock_Progression(level.fasterProgression);
    LevelRun run = Play(level.index);
    ASSERT_EQ(run.levelIndex, level.index);
    const RaceResult& r = run.result;
    EXPECT_TRUE(r.playerFinished) << "player stopped at z " << run.positions[0].z;
    for (size_t i = 0; i < r.computersFinished.size(); ++i)
        EXPECT_TRUE(r.computersFinished[i]) << "computer racer " << i + 1 << " stopped at z " << run.positions[i + 1].z;
    EXPECT_LT(r.seconds, kLevelLimit);
    EXPECT_GE(r.position, ComputersAhead(r, false));
    EXPECT_LE(r.position, ComputersAhead(r, true));
    EXPECT_EQ(Prefs::PreviousLevelIndexCompleted(), level.index);
}

INSTANTIATE_TEST_SUITE_P(ShippedSets, EveryShippedLevel, ::testing::ValuesIn(ShippedLevels()),
                         [](const ::testing::TestParamInfo<ShippedLevel>& info) {
                             return info.param.set + "_Level" + std::to_string(info.param.index);
                         });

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

TEST(ShippedLevelSets, HoldTheLevelsTheTableRuns) {
    // Guards the table above: an unreadable set would leave it short and prove little.
    EXPECT_GE(SetSize(LevelSets::kDefaultSet), 31);
    for (const char* file :
         {LevelSets::kShortSet, LevelSets::kFasterSets[0], LevelSets::kFasterSets[1], LevelSets::kFasterSets[2]})
        EXPECT_GT(SetSize(file), 1) << file;
}
