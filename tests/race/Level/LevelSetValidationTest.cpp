// The shipped level sets and progression tables pass the validation pass (every section
// of every level passable by an offered vehicle, sets well formed), every section they
// hold builds into a whole track, and the pass itself catches each kind of authoring fault.

#include <set>

#include "race/Level/LevelValidation.h"
#include "tests/race/Level/LevelFixture.h"

using AddOns::Prefs;

namespace {

// Runs the level sets and progression tables under VELKARO_CONTENT_DIR through LevelValidation,
// then gives it hand-made faulty levels to pin down what it reports. The checks return their
// problems as strings, an empty list meaning sound, while loading errors show up separately in the
// fixture's log. Two tests go on to the generator, one building every level of the listed sets,
// the other slipping a bad level among good ones to see it skipped. In both, Fresh comes first,
// then the level index is stored in Prefs, and only then is the generator built, because it takes
// its level from that index.
class LevelSetValidation : public LevelFixture {
protected:
    static std::string Path(const char* file) { return std::string(VELKARO_CONTENT_DIR) + "/" + file; }
    // Both tests that walk the shipped sets take their files from here, so a set missing from this
    // list is neither validated nor built. The faster sets are named one by one: a fourth entry in
    // kFasterSets would have to be added by hand.
    static std::vector<std::string> SetFiles() {
        return {LevelSets::kDefaultSet, LevelSets::kShortSet, LevelSets::kFasterSets[0], LevelSets::kFasterSets[1],
                LevelSets::kFasterSets[2]};
    }
};

TEST_F(LevelSetValidation, ShippedSetsAreWellFormedAndEverySectionPassable) {
    std::shared_ptr<VehicleData> vehicles = VehicleAssets::Load();
    ASSERT_TRUE(vehicles);
    // Both collections gather over all the files, so a section kind or vehicle used in just one
    // set is enough for the coverage checks after the loop.
    std::set<ObstacleType> kinds;
    std::set<VehicleType> offered;
    for (const std::string& file : SetFiles()) {
        SCOPED_TRACE(file);
        LevelSet set = LevelSets::LoadFile(Path(file.c_str()));
        ASSERT_FALSE(set.empty());
        // Each problem is a non-fatal failure, so one run lists the faults of a whole set instead
        // of stopping at the first.
        for (const std::string& problem : LevelValidation::CheckSet(set, *vehicles))
            ADD_FAILURE() << problem;
        for (const auto& data : set) {
            kinds.insert(data->level.platforms.begin(), data->level.platforms.end());
            offered.insert(data->level.vehicles.begin(), data->level.vehicles.end());
        }
    }
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // A lower bound, so levels can be added to the default set without touching the test, but not
    // removed below 31.
    EXPECT_GE(LevelSets::LoadFile(Path(LevelSets::kDefaultSet)).size(), 31u);
    // Together the levels use every section kind (None is no section) and every vehicle.
    for (int k = 0; k < kObstacleTypeCount; ++k)
        if (static_cast<ObstacleType>(k) != ObstacleType::None) {
            EXPECT_TRUE(kinds.count(static_cast<ObstacleType>(k))) << ToString(static_cast<ObstacleType>(k));
        }
    for (int v = 0; v < kVehicleTypeCount; ++v)
        EXPECT_TRUE(offered.count(static_cast<VehicleType>(v))) << ToString(static_cast<VehicleType>(v));
}

TEST_F(LevelSetValidation, TheDefaultProgressionTableMatchesTheDefaultSet) {
    LevelSet set = LevelSets::LoadFile(Path(LevelSets::kDefaultSet));
    LevelSets::ProgressionTables tables = LevelSets::LoadProgressionFile(Path(LevelSets::kProgressionTables));
    EXPECT_EQ(log.Count(LogType::Error), 0);
    for (const std::string& problem : LevelValidation::CheckProgressionMatches(set, tables.defaultProgression))
        ADD_FAILURE() << problem;
    // The variants reorder the vehicles over as many levels.
    EXPECT_EQ(tables.firstProgressionVariant.size(), tables.defaultProgression.size());
    // The variants are compared by length alone. Their records stand in another order, so matching
    // them against the set level by level, as done for the default table, would report
    // differences.
    EXPECT_EQ(tables.secondProgressionVariant.size(), tables.defaultProgression.size());
}

// Every level of the shipped sets, built by the generator on the shipped templates, is a
// whole track: each section placed, a start point for the racers in its first section and
// a finish point ahead of it in its last, so the validation's rules and the templates agree.
TEST_F(LevelSetValidation, EveryShippedLevelBuildsATrackFromItsStartToItsFinish) {
    for (const std::string& file : SetFiles()) {
        LevelSet set = LevelSets::LoadFile(Path(file.c_str()));
        ASSERT_FALSE(set.empty()) << file;
        for (size_t index = 0; index < set.size(); ++index) {
            SCOPED_TRACE(file + " level " + std::to_string(index));
            Fresh();
            Prefs::SetCurrentLevelIndexPlaying(static_cast<int>(index));
            // No level has index -1, so every build starts from the same stored progress whichever
            // level the loop has reached.
            Prefs::SetPreviousLevelIndexCompleted(-1);
            BuildMiniWith(set);
            // Fatal, because the generator moves on to another level when the wanted one is
            // unplayable, and the checks below would then compare that level's track with this
            // level's sections.
            ASSERT_EQ(generator->currentLevelIndex, static_cast<int>(index));
            EXPECT_EQ(generator->builtSections(), static_cast<int>(set[index]->level.platforms.size()));
            EXPECT_EQ(log.Count(LogType::Error), 0);
            const LevelHelper& track = *generator->levelHelper;
            // This and the next check are fatal because both points are dereferenced in the
            // comparison that follows.
            ASSERT_TRUE(track.startPoint) << "the first section has no Player_Start_Position";
            ASSERT_TRUE(track.finishPoint) << "the last section has no Final_Point";
            // The finish has to lie more than 10 units further along z: with the start at z = 2, a
            // finish at 12 fails and one at 12.5 passes.
            EXPECT_GT(track.finishPoint->position().z, track.startPoint->position().z + 10.0f);
        }
    }
}

TEST_F(LevelSetValidation, ThePassNamesEachAuthoringFault) {
    std::shared_ptr<VehicleData> vehicles = VehicleAssets::Load();
    using O = ObstacleType;
    using V = VehicleType;
    struct Case {
        const char* what;
        std::vector<V> vehicles;
        std::vector<O> platforms;
        const char* problem;  // null: the level is sound
    };
    // Each faulty row is matched against the first problem reported, so its fault must come out
    // ahead of any others the level has. The value 99 is cast to stand outside the section kinds.
    const Case cases[] = {
        {"sound", {V::Human, V::Car}, {O::Road, O::Stairs, O::FinishPoint}, nullptr},
        {"one vehicle", {V::Human}, {O::Road, O::FinishPoint}, "offers 1 vehicles"},
        {"four vehicles", {V::Human, V::Car, V::Boat, V::Drill}, {O::Road, O::FinishPoint}, "offers 4 vehicles"},
        {"twice the same", {V::Car, V::Car}, {O::Road, O::FinishPoint}, "offers Car twice"},
        {"no sections", {V::Human, V::Car}, {O::FinishPoint}, "needs a start section"},
        {"bad start", {V::Human, V::Car}, {O::Stairs, O::Road, O::FinishPoint}, "starts on Stairs"},
        {"no finish", {V::Human, V::Car}, {O::Road, O::Road2}, "does not end with FinishPoint"},
        {"early finish",
         {V::Human, V::Car},
         {O::Road, O::FinishPoint, O::Road, O::FinishPoint},
         "a finish before the end"},
        {"unknown kind", {V::Human, V::Car}, {O::Road, static_cast<O>(99), O::FinishPoint}, "is not a section kind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Level level;
        level.vehicles = c.vehicles;
        level.platforms = c.platforms;
        // The level belongs to no set here; the 3 is passed in only to be found again in the
        // "level 3: " prefix checked below.
        std::vector<std::string> problems = LevelValidation::CheckLevel(level, 3, *vehicles);
        if (!c.problem) {
            // The streamed text is evaluated only when the expectation fails, which means the list
            // has an entry, so front() is not called on an empty vector.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
        // Searching backwards from position 0 can match only at position 0, so this tests that the
        // message starts with the prefix, not merely that it contains it.
        EXPECT_EQ(problems.front().rfind("level 3: ", 0), 0u) << problems.front();
    }
}

// The impassable section is searched for in the vehicle data instead of being written down, so the
// test survives retuning of the vehicles as long as some section still defeats two of them.
TEST_F(LevelSetValidation, ThePassFindsASectionNoOfferedVehicleCanPass) {
    std::shared_ptr<VehicleData> vehicles = VehicleAssets::Load();
    // A section some vehicle cannot pass, and a pair of vehicles that both fail on it.
    for (int k = 0; k < kObstacleTypeCount; ++k) {
        auto kind = static_cast<ObstacleType>(k);
        if (!LevelValidation::CanStartOn(kind) && kind != ObstacleType::FinishPoint) {
            std::vector<VehicleType> failing;
            for (int v = 0; v < kVehicleTypeCount; ++v) {
                Level probe;
                probe.vehicles = {static_cast<VehicleType>(v)};
                // The probe level offers a single vehicle, so an empty result means that this very
                // vehicle cannot pass the section.
                if (LevelValidation::ShapesPassing(probe, kind, *vehicles).empty())
                    failing.push_back(static_cast<VehicleType>(v));
            }
            // Two failing vehicles are needed because CheckLevel also objects to a level that
            // offers only one, which would add a second problem to the single one expected below.
            if (failing.size() < 2) continue;
            Level level;
            level.vehicles = {failing[0], failing[1]};
            level.platforms = {ObstacleType::Road, kind, ObstacleType::FinishPoint};
            std::vector<std::string> problems = LevelValidation::CheckLevel(level, 7, *vehicles);
            // Exactly one problem shows that the level is sound apart from the section in the
            // middle, which has index 1 and is therefore named "section 1".
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems[0].find(std::string("section 1 (") + std::string(ToString(kind)) +
                                       ") cannot be passed by any offered vehicle"),
                      std::string::npos)
                << problems[0];
            return;
        }
    }
    // Reached when no section defeats two vehicles; failing here keeps the test from passing
    // without having checked anything.
    FAIL() << "every section is passable by nearly every vehicle";
}

TEST_F(LevelSetValidation, ThePassChecksTheSetAndItsTable) {
    std::shared_ptr<VehicleData> vehicles = VehicleAssets::Load();
    EXPECT_EQ(LevelValidation::CheckSet({}, *vehicles), (std::vector<std::string>{"the set holds no levels"}));
    LevelSet set = MakeSet(3);
    set[1] = nullptr;
    EXPECT_EQ(LevelValidation::CheckSet(set, *vehicles), (std::vector<std::string>{"level 1: missing"}));

    // A new set is needed because level 1 of the old one is null and is dereferenced below.
    set = MakeSet(3);
    for (auto& d : set)
        d->level.vehicleProgressionStat->vehicleType = VehicleType::Boat;
    // Two records serve three levels: record i belongs to level i + 1 and level 0 has none, which
    // is why changing table[1] is reported as level 2. Copies of one record fit throughout because
    // the loop above gave all levels the same vehicle.
    std::vector<VehicleProgressionStat> table(2, *set[1]->level.vehicleProgressionStat);
    EXPECT_TRUE(LevelValidation::CheckProgressionMatches(set, table).empty());
    table[1].vehicleType = VehicleType::Drill;
    EXPECT_EQ(LevelValidation::CheckProgressionMatches(set, table),
              (std::vector<std::string>{"level 2: the table's record differs from the level's own"}));
    // Dropping the last record also removes the altered one, so the one problem left comes from
    // the table being a record short.
    table.pop_back();
    EXPECT_EQ(LevelValidation::CheckProgressionMatches(set, table).size(), 1u);
}

}  // namespace

// The generator is more lenient than CheckLevel: a level with one vehicle is rejected there but
// kept here. Each case puts its level at index 1 of both the default and the short set and asks
// for index 1 to be played, so a level left out shows both in the log and in the index that gets
// built.
TEST_F(LevelSetValidation, UnplayableLevelsAreLoggedAndLeftOutWhenTheGeneratorLoadsItsSets) {
    using V = VehicleType;
    using O = ObstacleType;
    struct Case {
        const char* what;
        std::shared_ptr<LevelData> level;
        const char* problem;  // nullptr: the level is kept
    };
    // An empty section list is reported as lacking its finish, whereas a list holding only
    // FinishPoint, in the table of the earlier test, is told it needs a start section.
    const Case cases[] = {
        {"playable", MakeLevel({V::Human, V::Car}, {O::Road, O::Stairs, O::FinishPoint}), nullptr},
        {"one vehicle is enough", MakeLevel({V::Human}, {O::Road, O::FinishPoint}), nullptr},
        {"no finish", MakeLevel({V::Human, V::Car}, {O::Road, O::Road2}), "does not end with FinishPoint"},
        {"no sections", MakeLevel({V::Human, V::Car}, {}), "does not end with FinishPoint"},
        {"unknown kind", MakeLevel({V::Human, V::Car}, {O::Road, static_cast<O>(99), O::FinishPoint}),
         "section 1 is not a section kind"},
        {"unknown vehicle", MakeLevel({V::Human, static_cast<V>(40)}, {O::Road, O::FinishPoint}),
         "offers an unknown vehicle"},
        {"no vehicle", MakeLevel({}, {O::Road, O::FinishPoint}), "offers no vehicle"},
        {"impassable section", MakeLevel({V::Human, V::Car}, {O::Road, O::WaterPond, O::FinishPoint}),
         "section 1 (WaterPond) cannot be passed by any offered vehicle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        LevelSet set = MakeSet(3);
        set[1] = c.level;
        LevelSet shortSet = MakeSet(2);
        shortSet[1] = c.level;
        AddOns::Prefs::SetCurrentLevelIndexPlaying(1);
        BuildMini([&](LevelGeneratorManager& g) {
            g.levelsData = set;
            g.smallerLevelDatas = shortSet;
        });
        if (!c.problem) {
            EXPECT_EQ(log.Count(LogType::Error), 0);
            EXPECT_EQ(generator->currentLevelIndex, 1);
            continue;
        }
        // Every set is checked, and the error names the set, the level and the fault.
        EXPECT_TRUE(log.Contains(
            LogType::Error, std::string("The default level set: level 1: ") + c.problem + "; the level is left out"));
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("The short level set: level 1: ") + c.problem));
        // The slot is emptied, not erased, so level 2 is still found at index 2 and stored level
        // numbers keep their meaning.
        EXPECT_EQ(generator->levelsData[1], nullptr);
        EXPECT_EQ(generator->levelsData.size(), 3u) << "the other levels keep their numbers";
        EXPECT_EQ(generator->currentLevelIndex, 2) << "the next playable level is built instead";
        // No level in the table has more than three sections, so four built sections confirm that
        // the level from MakeSet was built.
        EXPECT_EQ(generator->builtSections(), 4);
    }
}
