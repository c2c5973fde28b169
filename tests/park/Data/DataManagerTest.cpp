/*
 * Tests how the park's data manager loads, fits, prices, saves and deletes the progress, and how
 * the price and stats tables are read. The ParkData fixture holds one asset with the tables and
 * the live progress; Open puts a manager on it and normally steps the loading frame, and Close
 * destroys the manager, which writes the file once the load has happened. Tests change the live
 * arrays through gate and zone and read the disk through Saved, so memory and file can be
 * compared. Tests that repeat a setup in a loop reset the engine and take a fresh asset each time,
 * because progress stays in the old one.
 */
#include "park/Data/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Data/ParkJsonTables.h"
#include "park/Data/ParkSaveFile.h"
#include "tests/park/Data/ParkDataFixture.h"
#include "tests/support/SceneFixture.h"

namespace fs = std::filesystem;
using AddOns::Prefs;

namespace {
// Has to agree with the name SmallParkAsset gives its asset, since the manager saves under that
// name; the first test checks the full path.
constexpr const char* kFile = "TestPark.dat";

// The asset outlives the manager: a test can close the scene and open it again on the same tables
// and progress.
class ParkData : public SceneFixture {
protected:
    // The base set-up runs first, and each test then gets its own asset, so broken or repriced
    // tables do not leak into the next test.
    void SetUp() override {
        SceneFixture::SetUp();
        asset = SmallParkAsset();
    }

    // The park scene's data manager, through its first frame (the load) unless asked not to.
    DataManager* Open(bool stepToLoad = true) {
        {
            // The asset is assigned in the same build scope that creates the component, so it is
            // in place before the first frame loads from it.
            BuildScope scope;
            manager = GameObject::Create("DataManager")->AddComponent<DataManager>();
            manager->themeParkDataSo = asset;
        }
        // Without this step the manager exists but has loaded nothing, the state that
        // NothingIsSavedBeforeTheScenesOwnLoad needs.
        if (stepToLoad) StepFrames(1);
        return manager;
    }
    // Leaving the scene.
    void Close() {
        // The frame after Destroy lets the destruction take effect, and with it the save on
        // leaving. The manager pointer must not be used afterwards until Open sets it again.
        Object::Destroy(manager->gameObject());
        StepFrames(1);
    }
    // Reads the file afresh on each call and bypasses the manager, so it shows what is on disk and
    // not what is in memory.
    static ThemePark Saved() { return ParkSaveFile::Load(kFile).park; }
    const ThemePark& park() const { return asset->themeParkData.themePark; }
    // Returns a writable reference into the live arrays even though the method is const. The index
    // is not checked, so the park must be loaded and have that many gates.
    EntryGate& gate(size_t i) const { return (*asset->themeParkData.themePark.entryGates)[i]; }
    RideZone& zone(size_t i) const { return (*asset->themeParkData.themePark.rideZones)[i]; }

    std::shared_ptr<ThemeParkDataSO> asset;
    DataManager* manager = nullptr;
};
}  // namespace

TEST_F(ParkData, WithoutAFileTheParkStartsWithItsFirstGateOpen) {
    int updates = 0;
    // Registered before Open, because the load itself raises the one update that is counted.
    DataManager::onDataUpdated.Add("count", [&] { ++updates; });
    Open();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(DataManager::Updated);
    ASSERT_EQ(Length(park().entryGates), 3u);
    ASSERT_EQ(Length(park().rideZones), 17u);
    ASSERT_EQ(Length(park().workerAIs), 2u);
    EXPECT_EQ(gate(0).levelUpData.level, 1);
    EXPECT_EQ(gate(0).levelUpData.totalAmountToLevelUp, 100);  // level 1 of [100]: the last entry
    EXPECT_EQ(gate(1).levelUpData.level, 0);
    EXPECT_FALSE(gate(1).levelUpData.isUnlockerVisible);
    EXPECT_EQ(gate(2).gateKeeperLevelUpData.totalAmountToLevelUp, 70);
    // Ride zone prices in the asset are a base plus the zone's index: zone 3 is still closed and
    // costs 100 + 3 to open, and the attendant of zone 16 costs 90 + 16.
    EXPECT_EQ(zone(3).rideLevelUpData.totalAmountToLevelUp, 103);
    EXPECT_EQ(zone(16).rideboyLevelUpData.totalAmountToLevelUp, 106);
    EXPECT_EQ((*park().workerAIs)[1].levelUpData.totalAmountToLevelUp, 700);
    // The maximum level equals the number of price entries: one for a gate and for an attendant,
    // two for a ride.
    EXPECT_EQ(EntryGate::MaximumUpgradeableLevel, 1);
    EXPECT_EQ(RideZone::RideMaximumUpgradeableLevel, 2);
    EXPECT_EQ(RideZone::RideboyMaximumUpgradeableLevel, 1);
    EXPECT_TRUE(manager->dataUpdated());
    EXPECT_EQ(manager->dataFilePath(), dataDir + "/TestPark.dat");
}

TEST_F(ParkData, ASavedParkIsFittedToTheTablesAndRepriced) {
    // savedGates is the number of gates in the file and kept is how many of them survive against
    // the three in the tables. With 2 saved the third gate is added closed and empty; with 4 the
    // last one is dropped.
    struct Case {
        int savedGates;
        size_t kept;
    };
    for (const Case& c : {Case{2, 2}, Case{4, 3}}) {
        ThemePark saved = SamplePark(c.savedGates);
        (*saved.entryGates)[1].levelUpData = {1, 250, 12345, true};  // a stale price, paid beyond the real one
        ASSERT_TRUE(ParkSaveFile::Save(kFile, saved));
        Open();
        ASSERT_EQ(Length(park().entryGates), 3u) << c.savedGates;
        for (size_t i = 0; i < c.kept; ++i) {
            EXPECT_EQ(gate(i).savedCashValue, (*saved.entryGates)[i].savedCashValue) << i;
            EXPECT_EQ(gate(i).levelUpData.level, (*saved.entryGates)[i].levelUpData.level) << i;
        }
        if (c.kept == 2) {
            EXPECT_EQ(gate(2).levelUpData.level, 0);
            EXPECT_EQ(gate(2).savedCashValue, 0);
            EXPECT_FALSE(gate(2).levelUpData.isUnlockerVisible);
        }
        // Gate 1 is at level 1 and its record holds the single price 200, so the stale 12345 is
        // replaced by 200 and the 250 already paid is cut down to 200.
        EXPECT_EQ(gate(1).levelUpData.totalAmountToLevelUp, 200);
        EXPECT_EQ(gate(1).levelUpData.spentAmountOnLevelUp, 200);  // never more than the price
        EXPECT_EQ(zone(5).shopCashValue, (*saved.rideZones)[5].shopCashValue);
        Close();
        // The dropped fourth gate is not written back.
        EXPECT_EQ(Length(Saved().entryGates), 3u);
        // The next case must not see this one's progress, so the engine, the asset, the save and
        // its backup are all replaced or removed.
        ResetEngine();
        asset = SmallParkAsset();
        fs::remove(dataDir + "/" + kFile);
        fs::remove(dataDir + "/" + ParkSaveFile::BackupName(kFile));
    }
}

TEST_F(ParkData, LookupsFollowTheLevelRules) {
    PriceRecord price{MakeArray({100, 250})};
    StatsRecord_int stat{MakeArray({5, 8})};
    StatsRecord_float time{MakeArray({1.5f, 2.5f})};
    struct Case {
        uint8_t level;
        int32_t price, stat;
        float time;
    };
    // Prices are indexed by the level itself and stats by the level minus one, both held inside
    // the table. Level 1 therefore gives price 250, the cost of the next step, but stat 5, the
    // value in force now. Level 0 reads the first stat, and levels up to 255, the largest a
    // uint8_t holds, read the last entry.
    for (const Case& c : {Case{0, 100, 5, 1.5f}, Case{1, 250, 5, 1.5f}, Case{2, 250, 8, 2.5f}, Case{5, 250, 8, 2.5f},
                          Case{255, 250, 8, 2.5f}}) {
        EXPECT_EQ(price.GetPricingOfLevel(c.level), c.price) << int(c.level);
        EXPECT_EQ(stat.GetStatsOfLevel(c.level), c.stat) << int(c.level);
        EXPECT_EQ(time.GetStatsOfLevel(c.level), c.time) << int(c.level);
    }
    // Empty or absent records read as nothing instead of reading past their end.
    EXPECT_EQ(PriceRecord{}.GetPricingOfLevel(3), 0);
    EXPECT_EQ(PriceRecord{MakeArray<int32_t>()}.GetPricingOfLevel(0), 0);
    EXPECT_EQ(StatsRecord_int{}.GetStatsOfLevel(1), 0);
    EXPECT_EQ(StatsRecord_float{MakeArray<float>()}.GetStatsOfLevel(0), 0.0f);
    // A row index past the end gives an empty record, which in turn reads as price 0.
    EXPECT_EQ(PricingRecords{}.At(4).GetPricingOfLevel(0), 0);

    Pricings p = asset->themeParkData.pricings;
    EXPECT_EQ(p.GetRideZonePricing(VehicleType::Boat).ridePricingRecord.GetPricingOfLevel(0), 103);
    p.rideZonePricings = MakeArray<RideZonePricing>();
    // A type without a record yields a default pricing, whose type is Human, and an error that
    // names the type asked for.
    EXPECT_EQ(p.GetRideZonePricing(VehicleType::Car).vehicleType, VehicleType::Human);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "No RideZonePricingRecord was found against type : Car"));
}

TEST_F(ParkData, TheLiveArraysAreSharedAndRepricedAfterALevelUp) {
    Open();
    // The view is a copy of the struct, but its arrays are the live ones, so a level written
    // through it shows up in zone(1).
    ThemePark view = DataManager::ThemePark();
    (*view.rideZones)[1].rideLevelUpData.level = 1;
    EXPECT_EQ(zone(1).rideLevelUpData.level, 1);
    DataManager::UpdatePricesAccToLevel();
    // A level change alone leaves the old price standing until UpdatePricesAccToLevel runs. Zone 1
    // at level 1 then reads the second entry, 250 + 1.
    EXPECT_EQ(zone(1).rideLevelUpData.totalAmountToLevelUp, 251);
    EXPECT_EQ(DataManager::Pricings().entryGatePricings.RecordsCount(), 3);
    EXPECT_EQ(Length(DataManager::Stats().rideZoneStats), 17u);
}

TEST_F(ParkData, PausingSavesResumingDoesNotAndLeavingSavesAgain) {
    Open();
    gate(0).savedCashValue = 11;
    Application::SetPaused(true);
    StepFrames(1);
    EXPECT_EQ((*Saved().entryGates)[0].savedCashValue, 11);
    // The new value differs from the saved one, so a save on resuming would show up as 22 in the
    // file.
    gate(0).savedCashValue = 22;
    Application::SetPaused(false);
    StepFrames(1);
    EXPECT_EQ((*Saved().entryGates)[0].savedCashValue, 11);
    Close();
    EXPECT_EQ((*Saved().entryGates)[0].savedCashValue, 22);
}

TEST_F(ParkData, NothingIsSavedBeforeTheScenesOwnLoad) {
    // The player's park and wallet as a previous visit left them.
    ThemePark saved = SamplePark();
    ASSERT_TRUE(ParkSaveFile::Save(kFile, saved));
    Prefs::SetHI_UserCash(900);
    // If a save happened too early, this 0 would overwrite the 900 in the preferences and an
    // unloaded park would replace the file.
    DataManager::UserCash = 0;  // the wallet in memory is not loaded yet
    Open(false);
    Application::SetPaused(true);  // a pause before the first frame
    Application::SetPaused(false);
    Close();  // and the scene left before its data arrived
    EXPECT_TRUE(SamePark(Saved(), saved));
    EXPECT_EQ(Prefs::HI_UserCash(), 900);
}

TEST_F(ParkData, TheWalletIsFlushedWithTheFile) {
    Open();
    DataManager::UserCash = 345;
    zone(2).rideCashValue = 60;
    manager->SaveData();
    // A kill now: the preferences on disk already hold the wallet of the same save.
    ResetEngine();
    // ResetEngine drops the values in memory, so what is read next comes from the preferences file
    // and proves that SaveData flushed it.
    PlayerPrefs::Load();
    EXPECT_EQ(Prefs::HI_UserCash(), 345);
    EXPECT_EQ((*Saved().rideZones)[2].rideCashValue, 60);
}

TEST_F(ParkData, TheCountdownLosesOnlyTheSecondsSinceTheLastSave) {
    Prefs::SetRemainingTimeToShow_SwitchToHyperCasualTutorial(100);
    Open();
    StepSeconds(10.0f);
    manager->SaveData();
    EXPECT_EQ(Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial(), 90);
    // Only 5 seconds have passed since the previous save. Subtracting the whole 15 seconds since
    // the load would give 90 - 15 = 75 instead of 85.
    StepSeconds(5.0f);
    manager->SaveData();
    EXPECT_EQ(Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial(), 85);
    // No time passes before this third save, so the countdown must stay put.
    manager->SaveData();
    EXPECT_EQ(Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial(), 85);
}

TEST_F(ParkData, DeletingClearsTheProgressAndWalletOnlyAndStaysDeleted) {
    Open();
    gate(0).savedCashValue = 70;
    DataManager::UserCash = 500;
    manager->SaveData();
    // Saved twice so that there is an earlier file to keep as the backup, and the deletion has
    // both names to deal with.
    manager->SaveData();
    std::ofstream(dataDir + "/notes.txt") << "keep";
    EXPECT_TRUE(DataManager::DeleteAllData());
    // The success message is logged at error level too, so the text and not the level tells
    // success from failure.
    EXPECT_TRUE(log.Contains(LogType::Error, "Data & Prefs are cleared successfully :) ..."));
    EXPECT_FALSE(fs::exists(dataDir + "/TestPark.dat"));
    EXPECT_FALSE(fs::exists(dataDir + "/TestPark.dat.bak"));
    EXPECT_TRUE(fs::exists(dataDir + "/notes.txt"));
    EXPECT_TRUE(fs::exists(dataDir + "/playerprefs.dat"));
    EXPECT_EQ(DataManager::UserCash, 0);
    EXPECT_EQ(Prefs::HI_UserCash(), 0);
    // The price tables live in the same asset as the progress but are not progress, so they
    // survive while the live park becomes empty.
    EXPECT_EQ(asset->themeParkData.pricings.entryGatePricings.RecordsCount(), 3);
    EXPECT_EQ(Length(park().entryGates), 0u);
    // Leaving the scene right after does not write the old park back.
    Close();
    EXPECT_FALSE(fs::exists(dataDir + "/TestPark.dat"));
    // The next visit starts fresh and saves as usual.
    Open();
    EXPECT_EQ(gate(0).savedCashValue, 0);
    Close();
    EXPECT_TRUE(fs::exists(dataDir + "/TestPark.dat"));
}

TEST_F(ParkData, DeletingReportsAFailure) {
    Open();
    manager->SaveData();
    // A folder in the way of the backup's name cannot be deleted as a file.
    fs::create_directory(dataDir + "/TestPark.dat.bak");
    // The file inside keeps the folder from being empty; an empty one could be removed by a plain
    // filesystem remove and the deletion would succeed.
    std::ofstream(dataDir + "/TestPark.dat.bak/x") << "x";
    // Clears what loading and saving logged, so both checks below see only the messages of the
    // deletion.
    log.Clear();
    EXPECT_FALSE(DataManager::DeleteAllData());
    EXPECT_FALSE(log.Contains(LogType::Error, "cleared successfully"));
    EXPECT_TRUE(log.Contains(LogType::Error, "could not be cleared"));
}

TEST_F(ParkData, TablesBreakingTheAuthoringLimitsAreReportedAndLoadSafely) {
    // breakIt damages a fresh asset before the manager sees it, and error is a part of the message
    // expected for that damage.
    struct Case {
        const char* name;
        std::function<void(ThemeParkData&)> breakIt;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"no gates", [](ThemeParkData& d) { d.pricings.entryGatePricings.priceRecords = MakeArray<PriceRecord>(); },
         "entryGatePricings has no record"},
        {"few keepers", [](ThemeParkData& d) { d.pricings.entryGateKeeperPricing.priceRecords->pop_back(); },
         "entryGateKeeperPricing has 2 records for 3 entry gates"},
        {"empty levels",
         [](ThemeParkData& d) { (*d.pricings.rideZonePricings)[4].shopPricingRecord.pricingLevels->clear(); },
         "rideZonePricings[4].shopPricingRecord.pricingLevels is empty"},
        {"no ride zones", [](ThemeParkData& d) { d.pricings.rideZonePricings = nullptr; },
         "rideZonePricings has no record"},
        {"short zone stats", [](ThemeParkData& d) { d.stats.rideZoneStats->resize(10); },
         "rideZoneStats has 10 entries for 17 ride zones"},
        {"short gate stats", [](ThemeParkData& d) { d.stats.entryGateStats->resize(1); },
         "entryGateStats has 1 entries for 3 entry gates"},
        {"empty stats", [](ThemeParkData& d) { (*d.stats.rideZoneStats)[2].rideIncomeRecord.statsLevels = nullptr; },
         "rideZoneStats[2].rideIncomeRecord.statsLevels is empty"},
    };
    for (const Case& c : cases) {
        ResetEngine();
        log.Clear();
        asset = SmallParkAsset();
        c.breakIt(asset->themeParkData);
        // A full save with 3 gates and 17 zones is loaded against each broken table, so fitting
        // and pricing also run on missing or short records.
        ASSERT_TRUE(ParkSaveFile::Save(kFile, SamplePark()));
        Open();
        EXPECT_TRUE(log.Contains(LogType::Error, c.error)) << c.name;
        EXPECT_TRUE(manager->dataUpdated()) << c.name;
        // Ride zone prices and stats of different lengths carry the old message as well.
        EXPECT_EQ(log.Contains(LogType::Error, "Data Validation Failed!"),
                  std::string(c.name) == "short zone stats" || std::string(c.name) == "no ride zones")
            << c.name;
        Close();
    }
}

TEST_F(ParkData, InsideTheEditorTheJsonTableReplacesTheAssetsTables) {
    const std::string folder = dataDir + "/project/";
    fs::create_directories(folder + "GameJsonFiles");
    std::ofstream(folder + "GameJsonFiles/table.json") << R"({
      "EntryGates": [ {"Unlock": 11, "AI_Unlock": 22, "ProcessingTime": "1.25", "IncomePerCustomer": 3} ],
      "RideZonesPricings": [ {"Enum_Index": 0, "Decor_Unlock": 1, "Decor_Upgrade": 2, "Shop_Unlock": 3,
                              "Shop_Upgrade": 4, "Ride_Unlock": 5, "Ride_Upgrade": 6, "Rideboy_Unlock": 7},
                             {"Enum_Index": 1, "Decor_Unlock": 8, "Decor_Upgrade": 9, "Shop_Unlock": 10,
                              "Shop_Upgrade": 11, "Ride_Unlock": 12, "Ride_Upgrade": 13, "Rideboy_Unlock": 14} ],
      "WorkerAI": [ {"Unlock": 40}, {"Unlock": 41}, {"Unlock": 42} ],
      "RideZonesStats": [
        {"Ride_Time_L1": "4.5", "Ride_Time_L2": "4", "DecorWatch_Time_L1": "2", "DecorWatch_Time_L2": "2.5",
         "Ride_Income_L1": 10, "Ride_Income_L2": 12, "Shop_Income_L1": 5, "Shop_Income_L2": 6},
        {"Ride_Time_L1": "3", "Ride_Time_L2": "2.75", "DecorWatch_Time_L1": "1", "DecorWatch_Time_L2": "1",
         "Ride_Income_L1": 20, "Ride_Income_L2": 22, "Shop_Income_L1": 7, "Shop_Income_L2": 9} ] })";
    // Differs from the fixture's Open in setting the project folder and table name, and it does
    // not step, so each use needs its own StepFrames.
    auto open = [&] {
        BuildScope scope;
        manager = GameObject::Create("DataManager")->AddComponent<DataManager>();
        manager->themeParkDataSo = asset;
        manager->projectFolder = folder;
        manager->jsonFilePath = "table.json";
    };
    // The built game never reads it.
    open();
    StepFrames(1);
    EXPECT_EQ(asset->themeParkData.pricings.entryGatePricings.RecordsCount(), 3);
    Close();

    // Stays in force for the rest of the test, so the broken table further down is also read as
    // inside the editor.
    Application::SetPlatformForTests(RuntimePlatform::LinuxEditor);
    open();
    StepFrames(1);
    const ThemeParkData& d = asset->themeParkData;
    EXPECT_EQ(d.pricings.entryGatePricings.RecordsCount(), 1);
    EXPECT_EQ(d.pricings.entryGateKeeperPricing.At(0).GetPricingOfLevel(0), 22);
    EXPECT_EQ((*d.stats.entryGateStats)[0].processingTime, 1.25f);
    // Level 1 picks the second price of the Car row: Ride_Unlock 12 is entry 0 and Ride_Upgrade 13
    // is entry 1. The ride time below is a stat, so there level 2 picks the L2 column.
    EXPECT_EQ(d.pricings.GetRideZonePricing(VehicleType::Car).ridePricingRecord.GetPricingOfLevel(1), 13);
    EXPECT_EQ(d.pricings.GetRideZonePricing(VehicleType::Car).rideBoyPriceRecord.GetPricingOfLevel(0), 14);
    EXPECT_EQ(d.pricings.workerAIPricings.RecordsCount(), 3);
    EXPECT_EQ((*d.stats.rideZoneStats)[1].vehicleType, VehicleType::Car);
    EXPECT_EQ((*d.stats.rideZoneStats)[1].rideTimeRecord.GetStatsOfLevel(2), 2.75f);
    EXPECT_EQ((*d.stats.rideZoneStats)[0].shopIncomeRecord.GetStatsOfLevel(1), 5);
    // The progress is fitted to the imported tables.
    EXPECT_EQ(Length(park().entryGates), 1u);
    EXPECT_EQ(Length(park().rideZones), 2u);
    Close();

    // A broken table is reported and the tables stay as they were.
    std::ofstream(folder + "GameJsonFiles/table.json") << R"({"EntryGates": [{"Unlock": "lots"}]})";
    // The previous asset already carries the imported tables, so a new one is needed to see that
    // three gate records remain after the failed import.
    asset = SmallParkAsset();
    log.Clear();
    open();
    StepFrames(1);
    EXPECT_TRUE(log.Contains(LogType::Error, "table.json: EntryGates[0].Unlock: expected a whole number"));
    EXPECT_EQ(asset->themeParkData.pricings.entryGatePricings.RecordsCount(), 3);
}

TEST_F(ParkData, TheGenericSheetReadersKeepRowAndCellOrder) {
    JsonTable doc = JsonTable::Parse(R"({"S": [ {"b": 3, "a": 1}, {"a": 2}, {"c": 9, "b": 4} ]})", "s.json");
    PricingRecords sheet;
    sheet.ReadSheet(doc, "S");
    ASSERT_EQ(sheet.RecordsCount(), 3);
    // Cells keep the order written in the row: b comes before a, so the result is 3, 1 and not
    // sorted by key.
    EXPECT_EQ(*sheet.At(0).pricingLevels, (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(*sheet.At(2).pricingLevels, (std::vector<int32_t>{9, 4}));
    PriceRecord column;
    column.ReadColumn(doc, "S", "b");
    // The second row has no b and is skipped without leaving a gap, so positions in a column do
    // not always match row numbers.
    EXPECT_EQ(*column.pricingLevels, (std::vector<int32_t>{3, 4}));
    StatsRecord_int ints;
    ints.ReadColumn(doc, "S", "a");
    EXPECT_EQ(*ints.statsLevels, (std::vector<int32_t>{1, 2}));
    JsonTable times = JsonTable::Parse(R"({"T": [ {"t": "0.5"}, {"t": 2} ]})", "t.json");
    StatsRecord_float floats;
    floats.ReadColumn(times, "T", "t");
    // A number may be written as text or as a plain number; both end up as floats.
    EXPECT_EQ(*floats.statsLevels, (std::vector<float>{0.5f, 2.0f}));
    // A column found in no row is an error, unlike one that only some rows lack.
    EXPECT_THROW(floats.ReadColumn(times, "T", "missing"), AssetError);
    EXPECT_THROW(JsonTable::Parse("[1, 2", "x.json"), AssetError);
}
