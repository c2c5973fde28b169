// Which level the race scene builds: the set the A/B values pick, the saved index with
// the level just completed skipped, the random draw once the index runs past the set,
// and saved values that are missing, negative or damaged.

#include <climits>
#include <set>

#include "engine/core/StringFormat.h"
#include "engine/random/Random.h"
#include "tests/race/Level/LevelFixture.h"

using AddOns::Prefs;

namespace {

// Writes the saved indexes and A/B values, builds the small scene, then reads back which level the
// generator chose. The choice shows up in three places that have to agree: the generator's
// currentLevelIndex, the saved playing index, and the track itself. Since level i of MakeSet has i
// + 1 roads and a finish, a track of i + 2 sections identifies the level that was really built.
// Preferences must be written before the build, because the choice is made while the scene wakes,
// with no frame stepped.
class LevelSelection : public LevelFixture {};

// The saved playing index and the index last completed go in before the build; count is the size
// of the set, so its indexes run from 0 to count - 1.
struct IndexCase {
    int saved;
    int previous;
    int count;
    int expected;
};

TEST_F(LevelSelection, SavedIndexSkipsTheLevelJustCompleted) {
    // The index moves on by one when saved and previous are equal, and otherwise stays. In the
    // last row 8 becomes 9, still inside a set of ten, so no random draw happens.
    const IndexCase cases[] = {
        {4, 4, 10, 5},  // the level just completed is not played again
        {4, 3, 10, 4},  // a level not yet completed is played
        {1, 0, 10, 1},  // the first start
        {0, 0, 10, 1},  // index 0 just completed moves on to 1
        {8, 8, 10, 9},  // the last level of the set
    };
    for (const IndexCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << ", previous " << c.previous);
        Fresh();
        Prefs::SetCurrentLevelIndexPlaying(c.saved);
        Prefs::SetPreviousLevelIndexCompleted(c.previous);
        BuildMiniWith(MakeSet(c.count));
        EXPECT_EQ(generator->currentLevelIndex, c.expected);
        EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), c.expected);
        EXPECT_EQ(LevelManager::currentDisplayLevel, c.expected);
        EXPECT_FALSE(LevelGeneratorManager::maxLevelReached);
        // Checks the track apart from the reported index: level 5 has 6 roads and a finish, 7
        // sections.
        EXPECT_EQ(SectionNames().size(), static_cast<size_t>(c.expected + 2));
    }
}

// Level 4 was just completed, so the index moves to 5, past a set whose last index is 4. The draw
// then runs from 1 to 4 without 4, which leaves 1, 2 and 3.
TEST_F(LevelSelection, PastTheEndDrawsFromOneOnAvoidingTheLevelJustCompleted) {
    std::set<int> drawn;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Fresh();
        // A fixed seed for each round makes the draws repeatable.
        Random::InitState(seed);
        Prefs::SetCurrentLevelIndexPlaying(4);
        Prefs::SetPreviousLevelIndexCompleted(4);
        BuildMiniWith(MakeSet(5));
        EXPECT_TRUE(LevelGeneratorManager::maxLevelReached);
        int index = generator->currentLevelIndex;
        EXPECT_GE(index, 1);
        EXPECT_LE(index, 3);
        EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), index);
        drawn.insert(index);
    }
    // Over the forty seeds each allowed level has to turn up, which catches a draw whose range is
    // one too short at either end.
    EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(LevelSelection, PastTheEndWithFewLevelsEndsOnTheOnlyChoice) {
    struct Case {
        int count;
        int saved;
        int previous;
        int expected;
    };
    // With two levels the draw has a single candidate, 1. Insisting on a level other than the one
    // just completed would never end in the first row, so the repeat is accepted. A set of one has
    // nothing from 1 up and falls back to index 0.
    const Case cases[] = {
        {2, 1, 1, 1},  // only level 1 can be drawn: it is played again rather than looping
        {2, 5, 0, 1},
        {1, 0, 0, 0},  // only index 0 exists
        {1, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " levels, saved " << c.saved);
        Fresh();
        Prefs::SetCurrentLevelIndexPlaying(c.saved);
        Prefs::SetPreviousLevelIndexCompleted(c.previous);
        BuildMiniWith(MakeSet(c.count));
        EXPECT_EQ(generator->currentLevelIndex, c.expected);
        EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), c.expected);
        EXPECT_FALSE(SectionNames().empty());
    }
}

TEST_F(LevelSelection, ABValuesPickTheLevelSet) {
    struct Case {
        bool shortLevels;
        int faster;
        int expectedSize;
    };
    // Each set has its own size: default 10, short 11, faster 12, 13, 14.
    const Case cases[] = {
        {false, 0, 10},  {true, 0, 11},  {false, 1, 12},
        {false, 2, 13},  {false, 3, 14}, {true, 2, 13},  // the faster progression wins over the short levels
        {true, 4, 11},                                   // an unknown variant keeps the set chosen so far
        {false, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "short " << c.shortLevels << ", faster " << c.faster);
        Fresh();
        Prefs::SetABTest_Short_Levels(c.shortLevels);
        Prefs::SetABTest_Faster_Unlock_Progression(c.faster);
        BuildMini([](LevelGeneratorManager& g) {
            g.levelsData = MakeSet(10);
            g.smallerLevelDatas = MakeSet(11);
            g.fasterProgressionLevelDatas1 = MakeSet(12);
            g.fasterProgressionLevelDatas2 = MakeSet(13);
            g.fasterProgressionLevelDatas3 = MakeSet(14);
        });
        // The chosen set replaces levelsData itself, so its size tells which of the five was
        // taken.
        EXPECT_EQ(generator->levelsData.size(), static_cast<size_t>(c.expectedSize));
    }
}

TEST_F(LevelSelection, AnEmptyABSetKeepsTheSetChosenSoFar) {
    // Variant 2 points at a set that the tweak below leaves empty, so the default ten levels must
    // stay in use, with a warning.
    Prefs::SetABTest_Faster_Unlock_Progression(2);
    BuildMini([](LevelGeneratorManager& g) { g.levelsData = MakeSet(10); });
    EXPECT_EQ(generator->levelsData.size(), 10u);
    EXPECT_TRUE(log.Contains(LogType::Warning, "level set is empty"));
    EXPECT_FALSE(SectionNames().empty());
}

TEST_F(LevelSelection, AnEmptySetBuildsNothingAndSavesNothing) {
    BuildMiniWith({});
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Prefab list is empty!"));
    EXPECT_EQ(Track()->childCount(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("CurrentLevelIndexPlaying"));
    EXPECT_TRUE(generator->availableVehicles.empty());
    EXPECT_EQ(generator->currentLevel(), nullptr);
    // The scene keeps running without a track.
    StepFrames(3);
}

TEST_F(LevelSelection, AMissingLevelEntryIsSkippedForTheNextPlayableOne) {
    struct Case {
        std::vector<int> missing;
        int saved;
        int played;  // -1: nothing can be played, no track
    };
    // The search goes upward from the saved level first, so 2 gives way to 3. With 3 missing as
    // well it turns to 1, although 0 is there too; index 0 is the last resort. With all four
    // missing no track is built.
    const Case cases[] = {{{2}, 2, 3}, {{2, 3}, 2, 1}, {{1, 2, 3}, 2, 0}, {{0, 1, 2, 3}, 2, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "saved " << c.saved << ", " << c.missing.size() << " missing");
        Fresh();
        LevelSet set = MakeSet(4);
        for (int i : c.missing)
            set[static_cast<size_t>(i)] = nullptr;
        Prefs::SetCurrentLevelIndexPlaying(c.saved);
        BuildMiniWith(std::move(set));
        if (c.played < 0) {
            EXPECT_TRUE(log.Contains(LogType::Error, "No level of the level set can be played; no track is built"));
            EXPECT_EQ(Track()->childCount(), 0);
            EXPECT_TRUE(generator->availableVehicles.empty());
        } else {
            EXPECT_TRUE(
                log.Contains(LogType::Warning, text::Format("Level 2 was left out; playing level {0}", c.played)));
            EXPECT_EQ(generator->currentLevelIndex, c.played);
            EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), c.played);
            EXPECT_EQ(Track()->childCount(), c.played + 2) << "level i runs i + 1 roads and the finish";
        }
        // Frames must also run after the fallback, including in the row that has no track at all.
        StepFrames(3);
    }
}

// The saved 4 is neither used nor kept: with no level manager in the scene the generator builds
// index 0 and writes it over the saved value.
TEST_F(LevelSelection, WithoutALevelManagerIndexZeroIsBuiltAndSaved) {
    Prefs::SetCurrentLevelIndexPlaying(4);
    BuildMiniWith(MakeSet(10), /*withLevelManager=*/false);
    EXPECT_EQ(generator->currentLevelIndex, 0);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 0);
}

TEST_F(LevelSelection, ABadSavedIndexIsLoggedAndALevelIsStillBuilt) {
    struct Case {
        const char* what;
        // A function rather than a number, because the rows damage different keys and one stores
        // text where an int belongs.
        std::function<void()> save;
        bool warned;
        int lowest, highest;
    };
    // Negative indexes are reported and replaced by level 1. INT_MAX that was also just completed
    // is the overflow case: adding one does not fit an int, so it has to count as past the end and
    // give a draw from 1 to 9, with no warning.
    const Case cases[] = {
        {"negative", [] { Prefs::SetCurrentLevelIndexPlaying(-3); }, true, 1, 1},
        {"the lowest int", [] { Prefs::SetCurrentLevelIndexPlaying(INT_MIN); }, true, 1, 1},
        {"the highest int, also just completed",
         [] {
             Prefs::SetCurrentLevelIndexPlaying(INT_MAX);
             Prefs::SetPreviousLevelIndexCompleted(INT_MAX);
         },
         false, 1, 9},
        // Stored as text: read as absent, so the saved level number stands in (1).
        {"not a number", [] { PlayerPrefs::SetString("CurrentLevelIndexPlaying", "x7"); }, false, 1, 1},
        {"a negative level just completed", [] { Prefs::SetPreviousLevelIndexCompleted(-1); }, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        c.save();
        BuildMiniWith(MakeSet(10));
        EXPECT_GE(generator->currentLevelIndex, c.lowest);
        EXPECT_LE(generator->currentLevelIndex, c.highest);
        EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), generator->currentLevelIndex);
        EXPECT_FALSE(SectionNames().empty());
        // Compared with the flag in both directions, so a warning in a row that expects none fails
        // as well.
        EXPECT_EQ(log.Contains(LogType::Warning, "is not valid"), c.warned);
    }
}

TEST_F(LevelSelection, TheEditorsTestLevelIsPlayedOnlyInTheEditor) {
    for (bool editor : {false, true}) {
        SCOPED_TRACE(editor ? "editor" : "player");
        Fresh();
        Application::SetPlatformForTests(editor ? RuntimePlatform::LinuxEditor : RuntimePlatform::LinuxPlayer);
        BuildMini([](LevelGeneratorManager& g) {
            g.levelsData = MakeSet(10);
            g.useTestLevel = true;
            g.testLevel = 7;
        });
        // Both rounds ask for test level 7. In the player the request is ignored, and with nothing
        // saved the first level, 1, is built.
        EXPECT_EQ(generator->currentLevelIndex, editor ? 7 : 1);
        EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), editor ? 7 : 1);
    }
    Application::SetPlatformForTests(RuntimePlatform::LinuxPlayer);
}

TEST_F(LevelSelection, ARebuildInTheSameScenePlaysTheSameLevel) {
    Prefs::SetCurrentLevelIndexPlaying(3);
    Prefs::SetPreviousLevelIndexCompleted(2);
    BuildMiniWith(MakeSet(10));
    ASSERT_EQ(generator->currentLevelIndex, 3);
    // The finish marks the level as just completed; the replay builds it again.
    Prefs::SetPreviousLevelIndexCompleted(Prefs::CurrentLevelIndexPlaying());
    // Saved and completed are now both 3, which on a new start would mean moving on to 4. A
    // rebuild within the same scene has to keep 3.
    generator->GenerateLevelSoBasedAtOnce();
    EXPECT_EQ(generator->currentLevelIndex, 3);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 3);
    // Four roads and a finish. Sections left over from the first build would raise the count, so
    // this also shows that the old track is gone straight away, before any frame.
    EXPECT_EQ(Track()->childCount(), 5);
    // The next run of the scene moves on.
    Restart();
    // Restart, unlike Fresh, is followed by a build that still sees the saved indexes: 3 was
    // played and completed, so this run skips to 4.
    BuildMiniWith(MakeSet(10));
    EXPECT_EQ(generator->currentLevelIndex, 4);
}

TEST_F(LevelSelection, ARebuildAfterADrawPastTheEndPlaysTheDrawnLevel) {
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Fresh();
        Random::InitState(seed);
        Prefs::SetCurrentLevelIndexPlaying(9);
        Prefs::SetPreviousLevelIndexCompleted(9);
        BuildMiniWith(MakeSet(10));
        // Level 9 was completed, so index 10 is past the end and a level is drawn. Marking that
        // level as completed would normally rule it out, yet the rebuild must neither draw again
        // nor step on by one.
        const int drawn = generator->currentLevelIndex;
        Prefs::SetPreviousLevelIndexCompleted(drawn);
        generator->GenerateLevelSoBasedAtOnce();
        EXPECT_EQ(generator->currentLevelIndex, drawn);
        // The section count confirms that the rebuilt track is the drawn level, and that it
        // replaced the first one instead of being added to it.
        EXPECT_EQ(Track()->childCount(), drawn + 2);
    }
}

}  // namespace
