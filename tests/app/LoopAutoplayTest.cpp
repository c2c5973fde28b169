// Autoplay plays the whole loop level after level: the menu's upgrades and spins, the
// race, the level end's panels and claims; what it prints is what it saved and sent, the
// same seed prints the same, and a second run goes on from where the first stopped.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "app/HeadlessSession.h"
#include "foundation/AddOns/Prefs.h"
#include "race/SO/Vehicle.h"
#include "sdk/common/RecordFile.h"
#include "sdk/firebase/Firebase.h"
#include "tests/support/SceneFixture.h"

using AddOns::Prefs;

namespace {

class LoopAutoplay : public SceneFixture {
protected:
    SessionReport Run(int levels, int seed) { return Run(levels, seed, data.path()); }
    static SessionReport Run(int levels, int seed, const std::string& dir) {
        AppOptions o;
        o.headless = true;
        o.autoplay = true;
        o.levels = levels;
        o.seed = static_cast<uint32_t>(seed);
        o.dataDir = dir;
        return RunHeadlessSession(o);
    }
    // A new run of the game on the same folder: what was saved.
    void ReadBack() {
        EngineOptions next;
        next.dataDir = data.path();
        Engine::ResetForTests(next);
    }
    // The analytics events of that name sent so far, their parameters by name.
    static std::vector<std::map<std::string, nlohmann::json>> Events(const std::string& name) {
        std::vector<std::map<std::string, nlohmann::json>> out;
        for (const auto& r : sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName())) {
            if (r.value("name", "") != name || r.value("kind", "") == "userProperty") continue;
            std::map<std::string, nlohmann::json> params;
            for (const auto& p : r["parameters"])
                params[p["name"].get<std::string>()] = p["value"];
            out.push_back(params);
        }
        return out;
    }
    TempDir data;
};

TEST_F(LoopAutoplay, FifteenLevelsFromAFreshInstallAgreeWithWhatWasSavedAndSent) {
    SessionReport r = Run(15, 3);
    ASSERT_EQ(r.levels.size(), 15u) << r.summary;
    ASSERT_EQ(r.levelEnds.size(), 15u) << r.summary;
    int upgrades = 0, multiplied = 0;
    std::map<VehicleType, int> upgradedTo;
    std::vector<VehicleType> unlocked;
    for (size_t i = 0; i < r.levels.size(); ++i) {
        const LevelEndOutcome& end = r.levelEnds[i];
        SCOPED_TRACE(LevelEndAutoplay::Describe(r.levels[i], r.menus[i], end));
        EXPECT_EQ(r.levels[i].levelNumber, static_cast<int>(i) + 1);
        EXPECT_TRUE(end.claimed);
        EXPECT_TRUE(end.stuck.empty());
        // One line per level, as it is printed.
        EXPECT_NE(r.summary.find(LevelEndAutoplay::Describe(r.levels[i], r.menus[i], end) + "\n"), std::string::npos);
        for (const auto& [vehicle, level] : r.menus[i].upgrades)
            upgradedTo[vehicle] = level;
        upgrades += static_cast<int>(r.menus[i].upgrades.size());
        multiplied += end.multiplier > 1 ? 1 : 0;
        unlocked.insert(unlocked.end(), end.unlocked.begin(), end.unlocked.end());
    }
    // The shipped default set brings a vehicle in every three levels.
    EXPECT_GE(unlocked.size(), 4u) << r.summary;
    EXPECT_NE(r.summary.find("autoplay: 15 levels; saved level 16, cash " +
                             std::to_string(r.levelEnds.back().cashAfterClaim)),
              std::string::npos)
        << r.summary;

    ReadBack();
    EXPECT_EQ(Prefs::UserLev(), 16);
    EXPECT_EQ(Prefs::UserCash(), r.levelEnds.back().cashAfterClaim);
    for (const auto& [vehicle, level] : upgradedTo)
        EXPECT_EQ(Vehicle::SavedLevel(vehicle), level) << ToString(vehicle);
    for (VehicleType v : unlocked)
        EXPECT_GE(Vehicle::SavedLevel(v), 1) << ToString(v);
    // Each level's win and claim, each upgrade bought, were sent as they were printed.
    EXPECT_EQ(Events("levelWin").size(), 15u);
    const auto earned = Events("transactionSource");
    ASSERT_EQ(earned.size(), 15u);
    int earnedMultiplied = 0;
    for (size_t i = 0; i < earned.size(); ++i) {
        EXPECT_EQ(earned[i].at("currencySpentAmount").get<int>(), 500 * r.levelEnds[i].multiplier) << i;
        EXPECT_EQ(earned[i].at("CurrencyBalanceCash").get<int>(), r.levelEnds[i].cashAfterClaim) << i;
        earnedMultiplied += earned[i].at("currencySource") == "cashMultiplier" ? 1 : 0;
    }
    EXPECT_EQ(earnedMultiplied, multiplied);
    int upgradesSent = 0;
    for (const auto& bought : Events("itemPurchased"))
        upgradesSent += bought.at("itemType") == "vehicleUpgrade" ? 1 : 0;
    EXPECT_EQ(upgradesSent, upgrades);

    // A second run goes on from level 16 with the cash and the vehicles as saved.
    SessionReport again = Run(2, 3);
    ASSERT_EQ(again.levels.size(), 2u) << again.summary;
    EXPECT_EQ(again.levels[0].levelNumber, 16);
    EXPECT_EQ(again.levels[1].levelNumber, 17);
    ReadBack();
    EXPECT_EQ(Prefs::UserLev(), 18);
    EXPECT_EQ(Prefs::UserCash(), again.levelEnds.back().cashAfterClaim);
}

// The game run twice with one seed, each on a fresh folder, prints the same lines.
TEST(LoopAutoplayRuns, TheSameSeedPrintsTheSame) {
    auto run = [](const TempDir& dir) {
        const std::string out = dir.path() + "/output.txt";
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY '" + std::string(VELKARO_APP_BINARY) +
                                    "' --headless --autoplay --levels 4 --seed 9 --data-dir '" + dir.path() +
                                    "/data' >'" + out + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    TempDir a, b;
    const std::string first = run(a);
    EXPECT_NE(first.find("autoplay: 4 levels; saved level 5"), std::string::npos) << first;
    EXPECT_EQ(first, run(b));
}

}  // namespace
