// The race reads every data asset from one content folder, and the assets it cannot run
// without are checked there, each problem naming the file and the field.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/race/RaceScene.h"
#include "content/race/RequiredAssets.h"
#include "foundation/GameManager.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/SO/VehicleData.h"
#include "tests/support/SceneFixture.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A copy of the shipped content, for a test to change.
class ContentCopy : public SceneFixture {
public:
    // A missing file reads as empty text, which is not valid JSON, so parse throws and the test
    // fails here and not later with a misleading result.
    json Read(const std::string& file) const {
        std::ifstream in(content.path() + "/" + file);
        std::stringstream s;
        s << in.rdbuf();
        return json::parse(s.str());
    }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the content is read again.
    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(content.path() + "/" + file) << text;
    }
    // Reads, edits and rewrites the whole document, so the file must still be valid JSON; a case
    // that wants broken text uses Write directly.
    void Change(const std::string& file, const std::function<void(json&)>& change) const {
        json doc = Read(file);
        change(doc);
        Write(file, doc.dump(2));
    }

    // Public, like the helpers above, because the case table's lambdas reach it through a
    // ContentCopy reference, which protected access would refuse.
    TempDir content;

protected:
    void SetUp() override {
        SceneFixture::SetUp();
        fs::copy(VELKARO_CONTENT_DIR, content.path(), fs::copy_options::recursive);
    }
};

class ContentFolder : public ContentCopy {};

TEST_F(ContentFolder, TheRaceSceneReadsItsVehiclesFromIt) {
    Change("vehicles.json", [](json& doc) {
        doc["unlockAllVehicles"] = true;
        doc["vehicles"][0]["vehicleStats"][0]["obstacleBasedSpeeds"][0]["speed"] = 23;
    });
    // Erases from index 3 to the end, leaving levels 0, 1 and 2: the size of 3 checked below.
    Change("levels.json", [](json& doc) { doc["levels"].erase(doc["levels"].begin() + 3, doc["levels"].end()); });
    RaceScene::Scene race = RaceScene::Build({content.path(), false});
    const VehicleData& vehicles = VehicleData::Live();
    EXPECT_TRUE(vehicles.unlockAllVehicles);
    ASSERT_NE(vehicles.Find(VehicleType::Human), nullptr);
    // The edit was made by position and is read back by meaning: vehicle 0 is the human and its
    // first obstacle speed is the road's.
    EXPECT_FLOAT_EQ(vehicles.Find(VehicleType::Human)->vehicleStats[0].SpeedOn(ObstacleType::Road), 23.0f);
    EXPECT_EQ(race.generator->levelsData.size(), 3u);
}

class RequiredContent : public ContentCopy {};

TEST_F(RequiredContent, TheShippedAssetsHaveNoProblems) {
    EXPECT_EQ(RequiredAssets::Problems(VELKARO_CONTENT_DIR), std::vector<std::string>{});
    // The untouched copy has to pass too, so that a problem found in the cases below comes from
    // the change and not from the copying.
    EXPECT_EQ(RequiredAssets::Problems(content.path()), std::vector<std::string>{});
    EXPECT_EQ(RequiredAssets::Files(),
              (std::vector<std::string>{"vehicles.json", "levels.json", "levels_short.json", "levels_faster1.json",
                                        "levels_faster2.json", "levels_faster3.json", "progression.json"}));
}

TEST_F(RequiredContent, EachProblemNamesTheFileAndTheField) {
    struct Case {
        const char* what;
        std::function<void(ContentCopy&)> breakIt;
        const char* problem;  // the start of the one problem reported
    };
    // Each case makes one change and gives the start of the message expected for it. The broken
    // JSON case stops after the file name, leaving the parser's own wording open.
    const Case cases[] = {
        {"no vehicles", [](ContentCopy& c) { fs::remove(c.content.path() + "/vehicles.json"); },
         "vehicles.json: cannot be read"},
        {"a speed that is not a number",
         [](ContentCopy& c) {
             // Positions 2 and 5 come back in the message together with the names found there,
             // Bicycle and StoneWall.
             c.Change("vehicles.json",
                      [](json& d) { d["vehicles"][2]["vehicleStats"][0]["obstacleBasedSpeeds"][5]["speed"] = "fast"; });
         },
         "vehicles.json: vehicles[2] (Bicycle).vehicleStats[0].obstacleBasedSpeeds[5] (StoneWall).speed: expected a "
         "number"},
        {"a vehicle short", [](ContentCopy& c) { c.Change("vehicles.json", [](json& d) { d["vehicles"].erase(0); }); },
         "vehicles.json: vehicles: expected 17 vehicles"},
        {"an unknown section",
         [](ContentCopy& c) { c.Change("levels.json", [](json& d) { d["levels"][3]["platforms"][1] = "Lava"; }); },
         "levels.json: levels[3] (level 3).platforms[1]: unknown section kind \"Lava\""},
        {"a set that is no JSON", [](ContentCopy& c) { c.Write("levels_faster2.json", "{\"levels\": ["); },
         "levels_faster2.json: "},
        {"a table missing",
         [](ContentCopy& c) { c.Change("progression.json", [](json& d) { d.erase("secondProgressionVariant"); }); },
         "progression.json: secondProgressionVariant: is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case from a fresh copy; otherwise the damage of earlier cases would add up
        // and the count of one problem would fail from the second case on.
        fs::remove_all(content.path());
        fs::copy(VELKARO_CONTENT_DIR, content.path(), fs::copy_options::recursive);
        c.breakIt(*this);
        std::vector<std::string> problems = RequiredAssets::Problems(content.path());
        // Exactly one: a single fault must not set off follow-up messages. It also guards the
        // index below.
        ASSERT_EQ(problems.size(), 1u);
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test; 0 means the message begins with the expected text.
        EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    }
}

}  // namespace
