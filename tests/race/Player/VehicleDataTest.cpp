// The vehicle asset: saved upgrade levels, stats lookups and the validation of
// vehicles.json.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/race/VehicleAssets.h"
#include "engine/data/AssetReader.h"
#include "engine/prefs/PlayerPrefs.h"
#include "race/SO/VehicleData.h"
#include "tests/support/SceneFixture.h"

namespace {

using ::testing::HasSubstr;

// The shapes that ReadVehicleStat raises to level 1 when they stand at 0 or below. The
// expectations for starters and for locked vehicles both depend on this list.
const VehicleType kStarters[] = {VehicleType::Human, VehicleType::Car, VehicleType::Boat, VehicleType::HoverBoard,
                                 VehicleType::Sleigh};

bool IsStarter(VehicleType v) {
    for (VehicleType s : kStarters)
        if (s == v) return true;
    return false;
}

// Levels are saved under the name of the type, so a changed name would lose touch with levels
// already saved. Some tests write the same keys as literals, such as "Drill".
std::string Key(VehicleType v) {
    return std::string(ToString(v));
}

// Each test loads its own copy of the asset. The level exists twice, in memory and in PlayerPrefs:
// ReadVehicleStat brings the saved one into memory, and an upgrade writes both.
class VehicleLevels : public SceneFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, ahead of the loading. If the size check fails, the test body
        // does not run, so tests can use the result of Find without checking it.
        SceneFixture::SetUp();
        data = VehicleAssets::Load();
        ASSERT_EQ(data->vehicles.size(), static_cast<size_t>(kVehicleTypeCount));
    }
    std::shared_ptr<VehicleData> data;
};

TEST_F(VehicleLevels, AFreshInstallationStartsWithTheFiveStartersUnlocked) {
    data->ReadVehicleStat();
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        auto v = static_cast<VehicleType>(i);
        SCOPED_TRACE(Key(v));
        if (IsStarter(v)) {
            // The default of -99 is a level that no case uses, so a missing key cannot pass for a
            // saved level.
            EXPECT_EQ(PlayerPrefs::GetInt(Key(v), -99), 1);
            EXPECT_TRUE(data->IsVehicleUnlocked(v));
        } else {
            // Locked vehicles must not be written at all, not even with a 0.
            EXPECT_FALSE(PlayerPrefs::HasKey(Key(v)));
            EXPECT_FALSE(data->IsVehicleUnlocked(v));
        }
    }
}

TEST_F(VehicleLevels, StartersAtZeroOrBelowAreRaisedToOneAndOthersKeepTheirLevel) {
    struct Case {
        VehicleType vehicle;
        int saved;
        int expected;
    };
    // Each case uses another vehicle, so levels saved by earlier cases do not interfere. The boat
    // goes from -7 to 1 because it is a starter, while the glider keeps its -1 and stays locked.
    for (Case c :
         {Case{VehicleType::Human, 0, 1}, Case{VehicleType::Car, -1, 1}, Case{VehicleType::Boat, -7, 1},
          Case{VehicleType::HoverBoard, 3, 3}, Case{VehicleType::Sleigh, 11, 11}, Case{VehicleType::Drill, 3, 3},
          Case{VehicleType::Glider, -1, -1}, Case{VehicleType::Bicycle, 0, 0}}) {
        SCOPED_TRACE(Key(c.vehicle) + " saved " + std::to_string(c.saved));
        PlayerPrefs::SetInt(Key(c.vehicle), c.saved);
        data->ReadVehicleStat();
        // The corrected level must arrive in memory and in the saved data alike. A vehicle counts
        // as unlocked from level 1 on: the bicycle at 0 is locked, the drill at 3 is not.
        EXPECT_EQ(data->Find(c.vehicle)->currentUpgradeLevel, c.expected);
        EXPECT_EQ(PlayerPrefs::GetInt(Key(c.vehicle), -99), c.expected);
        EXPECT_EQ(data->IsVehicleUnlocked(c.vehicle), c.expected > 0);
        // An unlocked starter always has its speeds.
        if (IsStarter(c.vehicle)) {
            EXPECT_TRUE(data->GetCurrentVehicleStats(c.vehicle).hasSpeedTable());
        }
    }
}

TEST_F(VehicleLevels, UpgradesClimbByOneUpToElevenAndUnlockFromZeroOrBelow) {
    struct Case {
        int saved;
        std::vector<int> afterEachUpgrade;
    };
    // From 10 the first upgrade gives 11 and the second stays there. From -3 the first gives 1
    // rather than -2, since any level of 0 or below goes straight to 1.
    for (const Case& c : {Case{10, {11, 11}}, Case{0, {1, 2}}, Case{-3, {1, 2}}, Case{5, {6}}}) {
        SCOPED_TRACE(c.saved);
        PlayerPrefs::SetInt("Drill", c.saved);
        // The same asset serves all cases, so this read must replace the level the last case left
        // in memory before the upgrades build on it.
        data->ReadVehicleStat();
        for (int expected : c.afterEachUpgrade) {
            data->UpgradeVehicle(VehicleType::Drill);
            EXPECT_EQ(data->Find(VehicleType::Drill)->currentUpgradeLevel, expected);
            EXPECT_EQ(PlayerPrefs::GetInt("Drill", -99), expected);
        }
        EXPECT_TRUE(data->IsVehicleUnlocked(VehicleType::Drill));
        EXPECT_TRUE(data->GetCurrentVehicleStats(VehicleType::Drill).hasSpeedTable());
    }
    // A record taken out of the asset changes only itself.
    Vehicle copy = *data->Find(VehicleType::Roller);
    copy.UpgradeLevel();
    EXPECT_EQ(copy.currentUpgradeLevel, 1);
    EXPECT_EQ(data->Find(VehicleType::Roller)->currentUpgradeLevel, 0);
    // The copy still writes the shared saved level. The asset in memory stays at 0 for now and
    // would take up the 1 at its next ReadVehicleStat.
    EXPECT_EQ(PlayerPrefs::GetInt("Roller", -99), 1);
}

// Writing a level straight to PlayerPrefs unlocks nothing by itself. Code that does so must call
// ReadVehicleStat before it asks whether the vehicle is unlocked.
TEST_F(VehicleLevels, UnlockingIsReadFromMemoryUntilTheNextRead) {
    data->ReadVehicleStat();
    PlayerPrefs::SetInt("Submarine", 4);
    EXPECT_FALSE(data->IsVehicleUnlocked(VehicleType::Submarine));
    data->ReadVehicleStat();
    EXPECT_TRUE(data->IsVehicleUnlocked(VehicleType::Submarine));
}

TEST_F(VehicleLevels, ALockedVehicleGivesTheZeroRecordAndSaysSo) {
    data->ReadVehicleStat();
    // The player's lookup and the computer racers' lookup must treat a locked vehicle alike. The
    // log is cleared each time so that the second round cannot pass on the message of the first.
    for (bool forComputer : {false, true}) {
        log.Clear();
        VehicleStats s = forComputer ? data->GetCurrentVehicleStatsForAI(VehicleType::Bulldozer)
                                     : data->GetCurrentVehicleStats(VehicleType::Bulldozer);
        EXPECT_EQ(s.mass, 0);
        EXPECT_FALSE(s.hasSpeedTable());
        // The zero record has no speed table, yet asking it for a speed is allowed and gives 0, so
        // callers need not check first.
        EXPECT_FLOAT_EQ(s.SpeedOn(ObstacleType::Boulder), 0.0f);
        EXPECT_TRUE(log.ContainsExactly(LogType::Log, "Vehicle is Not Available"));
    }
    // Unlocked, both read the first record, which shares the asset's table.
    VehicleStats car = data->GetCurrentVehicleStats(VehicleType::Car);
    EXPECT_EQ(car.mass, data->Find(VehicleType::Car)->vehicleStats.front().mass);
    // Compares the pointers, not the contents. Copying a stats record does not copy its table, so
    // a speed changed through one record shows in all that share it.
    EXPECT_EQ(car.obstacleBasedSpeeds, data->GetCurrentVehicleStatsForAI(VehicleType::Car).obstacleBasedSpeeds);
    EXPECT_EQ(car.obstacleBasedSpeeds, data->Find(VehicleType::Car)->vehicleStats.front().obstacleBasedSpeeds);
    // A type the asset does not hold reads as locked.
    EXPECT_FALSE(data->IsVehicleUnlocked(static_cast<VehicleType>(40)));
    EXPECT_FALSE(data->GetCurrentVehicleStats(static_cast<VehicleType>(-1)).hasSpeedTable());
}

// Runs without a scene, since the lookup needs nothing but the record itself.
TEST(VehicleStatsLookup, EverySpeedLookupIsBoundsChecked) {
    VehicleStats zero;
    EXPECT_FLOAT_EQ(zero.SpeedOn(ObstacleType::Road), 0.0f);
    VehicleStats shortTable;
    // Holds only rows 0 and 1. Stairs, number 2, is therefore the first kind past the end and must
    // give 0, while -1 and 1000 test values outside the enum.
    shortTable.obstacleBasedSpeeds = std::make_shared<std::vector<ObstacleBasedSpeed>>(
        std::vector<ObstacleBasedSpeed>{{ObstacleType::Road, 7.0f}, {ObstacleType::SlopeRoad, 5.0f}});
    struct Case {
        ObstacleType section;
        float expected;
    };
    for (Case c : {Case{ObstacleType::Road, 7.0f}, Case{ObstacleType::SlopeRoad, 5.0f},
                   Case{ObstacleType::Stairs, 0.0f}, Case{ObstacleType::SubmarineDeepPool, 0.0f},
                   Case{static_cast<ObstacleType>(-1), 0.0f}, Case{static_cast<ObstacleType>(1000), 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.section));
        EXPECT_FLOAT_EQ(shortTable.SpeedOn(c.section), c.expected);
    }
}

// [the authored asset]

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Works on the authored JSON as a document, so tests can damage a copy in memory and leave the
// file as it is.
class VehicleAsset : public SceneFixture {
protected:
    static nlohmann::json Authored() {
        return nlohmann::json::parse(ReadFile(std::string(VELKARO_CONTENT_DIR) + "/vehicles.json"));
    }
    // Turns the document back into text and sends it through the asset reader under a fixed file
    // name, which is why the expected paths start with vehicles.json. Only AssetError is caught;
    // another exception fails the test.
    static std::string ErrorOf(const nlohmann::json& doc) {
        try {
            VehicleData::FromAsset(AssetNode::Parse(doc.dump(), "vehicles.json"));
        } catch (const AssetError& e) {
            return e.what();
        }
        return "(no error)";
    }
};

TEST_F(VehicleAsset, TheAuthoredAssetHoldsEveryVehicleWithAFullSpeedTable) {
    auto data = VehicleAssets::Load();
    EXPECT_FALSE(log.Contains(LogType::Error, ""));
    ASSERT_EQ(data->vehicles.size(), static_cast<size_t>(kVehicleTypeCount));
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        const Vehicle& v = data->vehicles[static_cast<size_t>(i)];
        // An entry's position must equal the number of its type, and the loop at the end asks the
        // same of the rows in each speed table.
        EXPECT_EQ(static_cast<int>(v.vehicleType), i);
        ASSERT_FALSE(v.vehicleStats.empty());
        const VehicleStats& s = v.vehicleStats.front();
        EXPECT_GT(s.mass, 0);
        EXPECT_GT(s.sphereCastRadius, 0.0f);
        // Must stop the test on failure, because the loop below reads every row by index.
        ASSERT_EQ(s.obstacleBasedSpeeds->size(), static_cast<size_t>(kObstacleTypeCount));
        for (int k = 0; k < kObstacleTypeCount; ++k)
            EXPECT_EQ(static_cast<int>((*s.obstacleBasedSpeeds)[static_cast<size_t>(k)].obstacleType), k);
    }
}

TEST_F(VehicleAsset, EachKindOfSectionHasItsRightVehicle) {
    auto data = VehicleAssets::Load();
    // The power-ups are strong on most ground; the right vehicle is the fastest of the
    // others, and the power-ups never beat it.
    auto fastest = [&](ObstacleType kind) {
        VehicleType best = VehicleType::Human;
        // Starts below 0 so that even a speed of 0 picks a vehicle. If nobody can pass a section,
        // top ends at 0 and the check for more than 0 reports it.
        float top = -1.0f;
        for (const Vehicle& v : data->vehicles) {
            if (v.vehicleType == VehicleType::HoverBoard || v.vehicleType == VehicleType::Sleigh) continue;
            float s = v.vehicleStats.front().SpeedOn(kind);
            // Only a higher speed replaces the best, so in a tie the vehicle listed earlier wins.
            if (s > top) top = s, best = v.vehicleType;
        }
        return std::pair{best, top};
    };
    using O = ObstacleType;
    using V = VehicleType;
    struct Case {
        O kind;
        V right;
    };
    for (Case c : {Case{O::Stairs, V::Human},
                   Case{O::Escalators, V::Human},
                   Case{O::RockClimbingWall, V::Human},
                   Case{O::StoneWall, V::Drill},
                   Case{O::WoodBox, V::Drill},
                   Case{O::BridgeStoneWall, V::Drill},
                   Case{O::BridgeWoodBox, V::Drill},
                   Case{O::WaterPond, V::Boat},
                   Case{O::Canoe, V::KayakBoat},
                   Case{O::SubmarineDeepPool, V::Submarine},
                   Case{O::WoodPlank, V::Bicycle},
                   Case{O::GliderRoad, V::Glider},
                   Case{O::VerticalDrop, V::Glider},
                   Case{O::Boulder, V::Bulldozer},
                   Case{O::Balloon, V::SpikesCar},
                   Case{O::Snow, V::SnowBike},
                   Case{O::RollerRoad, V::Roller},
                   Case{O::FireRoad, V::FireTruck},
                   Case{O::SmashedVehiclesRoad, V::MonsterTruck},
                   Case{O::VerticalWall, V::Helicopter},
                   Case{O::Containers, V::Helicopter},
                   Case{O::Train, V::Helicopter},
                   Case{O::Road, V::Car},
                   Case{O::Road2, V::Car},
                   Case{O::Road3, V::Car},
                   Case{O::FinishPoint, V::Car}}) {
        SCOPED_TRACE(std::string(ToString(c.kind)));
        auto [best, top] = fastest(c.kind);
        EXPECT_EQ(best, c.right);
        EXPECT_GT(top, 0.0f);
        // The comparison is strict: a power-up that merely equals the right vehicle fails too.
        for (V power : {V::HoverBoard, V::Sleigh})
            EXPECT_LT(data->Find(power)->vehicleStats.front().SpeedOn(c.kind), top);
    }
}

// Each case spoils one thing in a good document and expects an error that tells an editor of the
// file where to look and what is wrong.
TEST_F(VehicleAsset, InvalidAssetsAreRejectedNamingTheFileEntryAndField) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        // The name in brackets comes from the entry's position, not from what the entry says. An
        // entry 2 that calls itself "Tank" is still reported as Bicycle.
        std::string path;
        std::string message;
    };
    // The "short" cases remove the last element, 16 of 0 to 16 or 27 of 0 to 27. Nothing shifts,
    // so the count is the only thing wrong: 16 instead of 17, and 27 instead of 28.
    const std::vector<Case> cases = {
        {"a vehicle short", [](nlohmann::json& d) { d["vehicles"].erase(16); },
         "vehicles.json: vehicles:", "expected 17 vehicles, one per vehicle type, got 16"},
        {"the list missing", [](nlohmann::json& d) { d.erase("vehicles"); }, "vehicles.json: vehicles:", "is missing"},
        {"two entries swapped", [](nlohmann::json& d) { std::swap(d["vehicles"][3], d["vehicles"][4]); },
         "vehicles.json: vehicles[3] (Boat).vehicleType:", "entry 3 must be Boat, got Helicopter"},
        {"an unknown type", [](nlohmann::json& d) { d["vehicles"][2]["vehicleType"] = "Tank"; },
         "vehicles.json: vehicles[2] (Bicycle).vehicleType:", "unknown vehicle type \"Tank\""},
        {"no stats", [](nlohmann::json& d) { d["vehicles"][2]["vehicleStats"] = nlohmann::json::array(); },
         "vehicles.json: vehicles[2] (Bicycle).vehicleStats:", "expected at least one stats record"},
        {"stats missing", [](nlohmann::json& d) { d["vehicles"][5].erase("vehicleStats"); },
         "vehicles.json: vehicles[5] (Glider).vehicleStats:", "is missing"},
        {"a row of the wrong kind",
         [](nlohmann::json& d) {
             d["vehicles"][1]["vehicleStats"][0]["obstacleBasedSpeeds"][5]["obstacleType"] = "Road";
         },
         "vehicles.json: vehicles[1] (Car).vehicleStats[0].obstacleBasedSpeeds[5] (StoneWall).obstacleType:",
         "row 5 must be StoneWall, got Road"},
        {"a row short", [](nlohmann::json& d) { d["vehicles"][6]["vehicleStats"][0]["obstacleBasedSpeeds"].erase(27); },
         "vehicles.json: vehicles[6] (Drill).vehicleStats[0].obstacleBasedSpeeds:",
         "expected 28 rows, one per section kind, got 27"},
        {"a negative speed",
         [](nlohmann::json& d) { d["vehicles"][0]["vehicleStats"][0]["obstacleBasedSpeeds"][2]["speed"] = -3; },
         "vehicles.json: vehicles[0] (Human).vehicleStats[0].obstacleBasedSpeeds[2] (Stairs).speed:",
         "expected a speed of 0 or more"},
        {"no mass", [](nlohmann::json& d) { d["vehicles"][4]["vehicleStats"][0]["mass"] = 0; },
         "vehicles.json: vehicles[4] (Helicopter).vehicleStats[0].mass:", "expected a mass above 0"},
    };
    const nlohmann::json authored = Authored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, so the damage of one does not carry into the next.
        nlohmann::json doc = authored;
        c.spoil(doc);
        std::string error = ErrorOf(doc);
        EXPECT_THAT(error, HasSubstr(c.path));
        EXPECT_THAT(error, HasSubstr(c.message));
    }
    // The untouched document must pass, which ties each error above to the damage done by its
    // case.
    EXPECT_EQ(ErrorOf(authored), "(no error)");
}

TEST_F(VehicleAsset, AnUnreadableFileIsLoggedAndLeavesEveryVehicleLocked) {
    TempDir dir;
    {
        // The stream lives in its own block, so the file is flushed and closed before it is loaded
        // below.
        std::ofstream out(dir.path() + "/vehicles.json");
        // Valid JSON with an empty list, so it gets through parsing and is refused by the check on
        // the number of vehicles.
        out << "{\"vehicles\": []}";
    }
    // LoadFromFile gives null on failure, whereas VehicleAssets::Load below logs the error and
    // gives an asset without vehicles, so its caller still has an object to use.
    EXPECT_EQ(VehicleData::LoadFromFile(dir.path() + "/missing.json"), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "missing.json"));
    auto data = VehicleAssets::Load(dir.path());
    EXPECT_TRUE(log.Contains(LogType::Error, "expected 17 vehicles"));
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->vehicles.empty());
    // Reading levels must also work with no vehicles in the asset. The human is a starter, but
    // without a record it stays locked and its speed is 0.
    data->ReadVehicleStat();
    EXPECT_FALSE(data->IsVehicleUnlocked(VehicleType::Human));
    EXPECT_FLOAT_EQ(data->GetCurrentVehicleStats(VehicleType::Human).SpeedOn(ObstacleType::Road), 0.0f);
}

}  // namespace
