// Every level of every shipped level set, raced from a fresh engine with two seeds, ends
// as recorded: the same places, the same shapes in the same order and the same finish
// frames within one fixed step. The recording is made by running this program with
// VELKARO_RECORD_RACE_OUTCOMES=1 (it rewrites the fixture in the source tree).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/RaceOutcomes.h"
#include "tests/support/SceneFixture.h"

namespace {

constexpr uint64_t kSeeds[] = {1, 2};
// One fixed step (0.02 s) covers at most this many 1/60 s frames of a finish.
constexpr int kFinishFrameTolerance = 1;

std::string GoldenPath() {
    return std::string(VELKARO_TEST_FIXTURES) + "/race_outcomes.json";
}

std::string Key(const std::string& set, int level, uint64_t seed) {
    return set + " level " + std::to_string(level) + " seed " + std::to_string(seed);
}

std::map<std::string, RaceOutcomes::RaceOutcome> LoadGolden() {
    std::map<std::string, RaceOutcomes::RaceOutcome> out;
    std::ifstream in(GoldenPath());
    if (!in) return out;
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.contains("races")) return out;
    for (const nlohmann::json& race : j["races"]) {
        RaceOutcomes::RaceOutcome o = RaceOutcomes::FromJson(race);
        out[Key(o.set, o.levelIndex, o.seed)] = o;
    }
    return out;
}

std::string ShapeNames(const std::vector<VehicleType>& shapes) {
    std::string s;
    for (VehicleType v : shapes)
        s += std::string(s.empty() ? "" : " ") + std::string(ToString(v));
    return s;
}

class RaceOutcomesTest : public SceneFixture {
protected:
    RaceOutcomes::RaceOutcome Race(const std::string& set, int level, uint64_t seed) {
        return RaceOutcomes::Run({VELKARO_CONTENT_DIR, set, level, seed, dataDir});
    }
};

class RecordedRaceOutcomes : public RaceOutcomesTest,
                             public ::testing::WithParamInterface<std::tuple<std::string, uint64_t>> {};

TEST_P(RecordedRaceOutcomes, SameSeedSamePlacesShapesAndFinishes) {
    const auto& [set, seed] = GetParam();
    const auto golden = LoadGolden();
    ASSERT_FALSE(golden.empty()) << "no recorded outcomes in " << GoldenPath();
    const int levels = RaceOutcomes::LevelCount(VELKARO_CONTENT_DIR, set);
    ASSERT_GT(levels, 0) << set;
    for (int level = 0; level < levels; ++level) {
        const std::string key = Key(set, level, seed);
        auto it = golden.find(key);
        ASSERT_NE(it, golden.end()) << "not recorded: " << key;
        const RaceOutcomes::RaceOutcome& want = it->second;
        const RaceOutcomes::RaceOutcome got = Race(set, level, seed);
        for (size_t i = 0; i < got.racers.size(); ++i) {
            const RaceOutcomes::RacerOutcome& w = want.racers[i];
            const RaceOutcomes::RacerOutcome& g = got.racers[i];
            SCOPED_TRACE(key + ", " + w.name);
            EXPECT_EQ(g.name, w.name);
            EXPECT_EQ(g.place, w.place);
            EXPECT_EQ(ShapeNames(g.shapes), ShapeNames(w.shapes));
            EXPECT_EQ(g.finishFrame < 0, w.finishFrame < 0);
            EXPECT_LE(std::abs(g.finishFrame - w.finishFrame), kFinishFrameTolerance)
                << "finished on frame " << g.finishFrame << ", recorded " << w.finishFrame;
        }
    }
}

std::vector<std::tuple<std::string, uint64_t>> SetsAndSeeds() {
    std::vector<std::tuple<std::string, uint64_t>> out;
    for (const std::string& set : RaceOutcomes::ShippedSets())
        for (uint64_t seed : kSeeds)
            out.emplace_back(set, seed);
    return out;
}

std::string ParamName(const ::testing::TestParamInfo<std::tuple<std::string, uint64_t>>& info) {
    std::string name = std::get<0>(info.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_seed" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(ShippedSets, RecordedRaceOutcomes, ::testing::ValuesIn(SetsAndSeeds()), ParamName);

// The same build, the same level and seed: every racer's position, rotation and velocity
// bits after every frame are the same, and so is everything recorded.
TEST_F(RaceOutcomesTest, TwoRunsAreBitIdentical) {
    struct Case {
        const char* set;
        int level;
        uint64_t seed;
    };
    for (Case c : {Case{"levels.json", 1, 1}, Case{"levels.json", 21, 2}, Case{"levels_faster3.json", 13, 1}}) {
        SCOPED_TRACE(Key(c.set, c.level, c.seed));
        const RaceOutcomes::RaceOutcome first = Race(c.set, c.level, c.seed);
        const RaceOutcomes::RaceOutcome second = Race(c.set, c.level, c.seed);
        EXPECT_GT(first.frames, 0);
        EXPECT_EQ(first.trajectoryHash, second.trajectoryHash);
        EXPECT_EQ(RaceOutcomes::ToJson(first).dump(), RaceOutcomes::ToJson(second).dump());
    }
}

// Not a check: rewrites the recorded outcomes from the build under test, on request.
TEST_F(RaceOutcomesTest, RecordOnRequest) {
    const char* record = std::getenv("VELKARO_RECORD_RACE_OUTCOMES");
    if (!record || std::string(record) != "1") GTEST_SKIP() << "set VELKARO_RECORD_RACE_OUTCOMES=1 to record";
    // One race a line, so that a change of outcome shows as a change of its line.
    std::string races;
    for (const std::string& set : RaceOutcomes::ShippedSets()) {
        const int levels = RaceOutcomes::LevelCount(VELKARO_CONTENT_DIR, set);
        for (int level = 0; level < levels; ++level)
            for (uint64_t seed : kSeeds)
                races += (races.empty() ? "\n" : ",\n") + RaceOutcomes::ToJson(Race(set, level, seed)).dump();
    }
    std::ofstream out(GoldenPath());
    out << "{\"races\": [" << races << "\n]}\n";
    ASSERT_TRUE(out.good());
}

}  // namespace
