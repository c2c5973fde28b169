#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/data/AssetReader.h"
#include "engine/data/ParsedAssetCache.h"
#include "tests/support/SceneFixture.h"

namespace {
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const AssetError& e) {
        return e.what();
    }
    return "no error";
}
}  // namespace

TEST(AssetReader, ErrorsNameTheFileTheEntryAndTheField) {
    AssetNode doc = AssetNode::Parse(R"({"vehicles": [{"name": "Human", "speed": 3},
                                                     {"name": "Car", "speed": "fast"}]})",
                                     "vehicles.json");
    AssetNode car = doc["vehicles"].At(1).Labelled("Car");
    EXPECT_EQ(car.String("name"), "Car");
    EXPECT_EQ(ErrorOf([&] { car.Float("speed"); }),
              "vehicles.json: vehicles[1] (Car).speed: expected a number, got \"fast\"");
    EXPECT_EQ(ErrorOf([&] { car.Int("stats"); }), "vehicles.json: vehicles[1] (Car).stats: is missing");
    EXPECT_EQ(ErrorOf([&] { doc["vehicles"].At(5); }), "vehicles.json: vehicles[5]: is missing");
    EXPECT_EQ(ErrorOf([&] { doc["vehicles"].At(0).Int("name"); }),
              "vehicles.json: vehicles[0].name: expected a whole number, got \"Human\"");
    EXPECT_EQ(doc["vehicles"].At(0).IntOr("level", 7), 7);
}

TEST(AssetReader, MalformedAndMissingFilesAreReportedByName) {
    EXPECT_EQ(ErrorOf([] { AssetNode::Parse("{ nope", "levels.json"); }).rfind("levels.json: not valid JSON", 0), 0u);
    EXPECT_EQ(ErrorOf([] { AssetNode::LoadFile("/nonexistent/ads.json"); }).rfind("ads.json: cannot be read", 0), 0u);
}

TEST(AssetReader, NumbersAreCheckedForRangeAndWholeness) {
    AssetNode doc = AssetNode::Parse(R"({"big": 3000000000, "half": 1.5, "whole": 2.0})", "n.json");
    EXPECT_EQ(ErrorOf([&] { doc.Int("big"); }), "n.json: big: number 3000000000 is out of range");
    EXPECT_EQ(ErrorOf([&] { doc.Int("half"); }), "n.json: half: expected a whole number, got 1.5");
    EXPECT_EQ(doc.Int("whole"), 2);
}

// A file read again with the same text is not parsed again; new text is, a file that
// cannot be read fails as it would without the cache, and so does invalid text every time.
TEST(ParsedAssetCache, TheSameTextIsParsedOnceAndAnyOtherTextAgain) {
    TempDir dir;
    const std::string path = dir.path() + "/speeds.json";
    auto write = [&](const std::string& text) { std::ofstream(path, std::ios::trunc) << text; };
    int parsed = 0;
    auto read = [&](const AssetNode& root) {
        ++parsed;
        return root.Int("speed");
    };
    ParsedAssetCache<int> cache;
    write(R"({"speed": 3})");
    EXPECT_EQ(cache.Load(path, read), 3);
    EXPECT_EQ(cache.Load(path, read), 3);
    EXPECT_EQ(parsed, 1);
    write(R"({"speed": 5})");
    EXPECT_EQ(cache.Load(path, read), 5);
    EXPECT_EQ(parsed, 2);
    write(R"({"speed": "fast"})");
    EXPECT_EQ(ErrorOf([&] { cache.Load(path, read); }), "speeds.json: speed: expected a whole number, got \"fast\"");
    EXPECT_EQ(ErrorOf([&] { cache.Load(path, read); }), "speeds.json: speed: expected a whole number, got \"fast\"");
    std::filesystem::remove(path);
    EXPECT_EQ(ErrorOf([&] { cache.Load(path, read); }).rfind("speeds.json: cannot be read", 0), 0u);
    write(R"({"speed": 5})");
    EXPECT_EQ(cache.Load(path, read), 5);
    EXPECT_EQ(parsed, 4) << "what failed to parse replaced nothing that was kept";
}
