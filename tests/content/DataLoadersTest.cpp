/*
 * Feeds oversized numbers to the data loaders and checks that the file, entry and field are logged
 * and that no exception gets out. Each row of a table takes a shipped file or an inline text,
 * swaps one value, writes the result to a temporary file and hands path and text to a loader. The
 * loaders are wrapped in one signature that reduces their different results to loaded or not
 * loaded. A row also says whether the rest still loads, and the log is cleared before every load
 * so that a row is judged only by its own messages.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "content/monetization/MonetizationObjects.h"
#include "engine/data/AssetReader.h"
#include "monetization/AdsManagement/AdsSetting.h"
#include "race/Level/LevelSets.h"
#include "race/SO/VehicleData.h"
#include "sdk/bytebrew/ByteBrew.h"
#include "sdk/common/TestAdScript.h"
#include "tests/support/SceneFixture.h"
#include "unlock_graph/Data/GTNodeGraphSO.h"

namespace {
// A file that can't be read comes back as empty text. The search for the value to replace then
// finds nothing, and the test stops at that case.
std::string Shipped(const std::string& name) {
    return engine::detail::ReadFile(std::string(VELKARO_CONTENT_DIR) + "/" + name).value_or("");
}

// Every loader, handed a file's text under the file's own name; true when it loaded it.
using Loader = std::function<bool(const std::string& path, const std::string& text)>;

// Problems in this file surface as AssetError, so the exception is turned into a logged error and
// false, the form the table expects. Any other exception passes through and fails the case at
// EXPECT_NO_THROW.
bool ConsentGate(const std::string& path) {
    try {
        ConsentGateSettings::FromAsset(AssetNode::LoadFile(path));
        return true;
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        return false;
    }
}
}  // namespace

class DataLoaders : public SceneFixture {};

TEST_F(DataLoaders, ReportNumbersOutOfRangeByFileEntryAndFieldAndNeverStop) {
    using VantrelMonetization::AdsManagement::AdsSetting;
    const Loader vehicles = [](const std::string& path, const std::string&) {
        return VehicleData::LoadFromFile(path) != nullptr;
    };
    const Loader levels = [](const std::string& path, const std::string&) {
        return !LevelSets::LoadFile(path).empty();
    };
    const Loader progression = [](const std::string& path, const std::string&) {
        return !LevelSets::LoadProgressionFile(path).defaultProgression.empty();
    };
    const Loader ads = [](const std::string& path, const std::string&) {
        return AdsSetting::LoadFile(path) != nullptr;
    };
    const Loader consent = [](const std::string& path, const std::string&) { return ConsentGate(path); };
    // Reads the text and ignores the path, so the name given here is the one the reported message
    // starts with.
    const Loader testAds = [](const std::string&, const std::string& text) {
        sdk::testads::TestAdScript script;
        return script.LoadText(text, "test_ads_admob.json");
    };
    // A graph without nodes counts as not loaded. Losing one node to a bad level still gives true
    // as long as another remains.
    const Loader graph = [](const std::string&, const std::string& text) {
        auto g = ZEL::GT::ScriptableObjects::GTNodeGraphSO::Parse(text, "sample_ride_zone.json");
        return g && !g->Nodes.empty();
    };
    const Loader remote = [](const std::string&, const std::string& text) {
        return sdk::bytebrew::ByteBrew::ParseRemoteConfig(text, "remote_config.json").has_value();
    };
    const std::string testAdsText = R"({"default": {"loadLatency": 0.5, "valueMicros": 1000}})";
    const std::string graphText = Shipped("unlock_graphs/sample_ride_zone.json");
    // The gap is a quoted string, and the search text includes the quotes, so the replacement
    // leaves a bare number: "adsGap": 1e400.
    const std::string remoteText = R"({"adsGap": "25", "metaGame": "enabled"})";

    struct Case {
        const char* name;
        std::string file;  // the shipped file (or the text) the case starts from
        std::string text;
        // For the ad settings the replacement ends in a spare key that takes over the old value:
        // "interstitialGap": v becomes "interstitialGap": 1e10, "x": v, so the text stays valid
        // JSON.
        std::string find, replace;  // the first occurrence is replaced
        Loader load;
        bool stillLoads;       // an entry or field left out, the rest loaded
        std::string reported;  // part of the error or warning logged
    };
    // 3000000000 is above the int maximum of 2147483647, 1e39 fits a double but not a float (about
    // 3.4e38), and 1e400 is beyond a double (about 1.8e308). Beyond a double the message keeps the
    // spelling in the file and gives a bare index, as in vehicles[0]. A number that fits a double
    // is printed from its value, so 1e39 reads 1e+39 and 1e10 reads 10000000000.
    const Case cases[] = {
        {"vehicle speed beyond a double", "vehicles.json", "", R"("speed": 10)", R"("speed": 1e400)", vehicles, false,
         "vehicles.json: vehicles[0].vehicleStats[0].obstacleBasedSpeeds[0].speed: number 1e400 is out of range"},
        {"vehicle speed beyond a float", "vehicles.json", "", R"("speed": 10)", R"("speed": 1e39)", vehicles, false,
         "vehicles.json: vehicles[0] (Human).vehicleStats[0].obstacleBasedSpeeds[0] (Road).speed: number 1e+39 is "
         "out of range for a float"},
        {"vehicle mass beyond an int", "vehicles.json", "", R"("mass": 1)", R"("mass": 3000000000)", vehicles, false,
         "vehicles.json: vehicles[0] (Human).vehicleStats[0].mass: number 3000000000 is out of range"},
        {"level progression beyond a double", "levels.json", "", R"("from": 0)", R"("from": -1e400)", levels, false,
         "levels.json: levels[0].progression.from: number -1e400 is out of range"},
        {"level progression beyond a float", "levels.json", "", R"("to": 34)", R"("to": 1e39)", levels, false,
         "levels.json: levels[1] (level 1).progression.to: number 1e+39 is out of range for a float"},
        {"progression table beyond a float", "progression.json", "", R"("from": 34)", R"("from": 5e38)", progression,
         false, "progression.json: defaultProgression[1].from: number 5e+38 is out of range for a float"},
        {"ad gap beyond an int", "ad_settings.json", "", R"("interstitialGap")", R"("interstitialGap": 1e10, "x")", ads,
         false, "ad_settings.json: interstitialGap: number 10000000000 is out of range"},
        {"ad setting beyond a double", "ad_settings.json", "", R"("interstitialGap")",
         R"("screenRectPointX": 1e999, "x")", ads, false, "ad_settings.json: screenRectPointX: number 1e999 is out"},
        {"consent timeout beyond a float", "consent_gate.json", "", R"("timeoutSeconds": 10.0)",
         R"("timeoutSeconds": 1e39)", consent, false,
         "consent_gate.json: timeoutSeconds: number 1e+39 is out of range for a float"},
        {"consent timeout beyond a double", "consent_gate.json", "", R"("timeoutSeconds": 10.0)",
         R"("timeoutSeconds": 1e400)", consent, false, "consent_gate.json: timeoutSeconds: number 1e400 is out"},
        {"test-ad latency beyond a double", "", testAdsText, "0.5", "1e400", testAds, false,
         "test_ads_admob.json: default.loadLatency: number 1e400 is out of range"},
        {"test-ad value beyond 64 bits", "", testAdsText, "1000", "1e30", testAds, true,
         "test_ads_admob.json: default.valueMicros: number 1e+30 is out of range; the field is left out"},
        {"unlock-graph level beyond an int", "", graphText, R"("level": 1)", R"("level": 3000000000)", graph, true,
         "sample_ride_zone.json: nodes[0] (zone-gate_1).level: number 3000000000 is out of range; the node is left "
         "out"},
        {"unlock-graph level beyond a double", "", graphText, R"("level": 1)", R"("level": 1e400)", graph, false,
         "sample_ride_zone.json: nodes[0].level: number 1e400 is out of range"},
        {"remote value beyond a double", "", remoteText, R"("25")", "1e400", remote, false,
         "remote_config.json: adsGap: number 1e400 is out of range; no remote values"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.file.empty() ? c.text : Shipped(c.file);
        size_t at = text.find(c.find);
        // Without this check a change to the shipped data could leave a case with nothing
        // replaced. As an ASSERT it ends the whole test, so later cases don't run.
        ASSERT_NE(at, std::string::npos) << c.find;
        text.replace(at, c.find.size(), c.replace);
        std::string path = dir.path() + "/" + (c.file.empty() ? "file.json" : c.file);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the loader opens it. Truncation matters because several cases write the
        // same name in one directory.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        log.Clear();
        bool loaded = false;
        // If the loader throws, loaded stays false and the loop still goes on to the next case.
        EXPECT_NO_THROW(loaded = c.load(path, text));
        EXPECT_EQ(loaded, c.stillLoads);
        bool reported = log.Contains(LogType::Error, c.reported) || log.Contains(LogType::Warning, c.reported);
        EXPECT_TRUE(reported) << (log.entries().empty() ? "nothing logged" : log.entries().front().message);
    }
}
