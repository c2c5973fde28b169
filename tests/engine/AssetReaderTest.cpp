/*
 * Checks how JSON assets are read and how failures are worded. An AssetNode carries its path from
 * the file name down, so an error raised at a field names the file, the entry and the field. Some
 * faults surface while parsing, such as bad syntax, excessive depth or numbers too large for a
 * double; others only when a field is asked for as a type. The cache test puts ParsedAssetCache on
 * top and counts how often its reader runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/data/AssetReader.h"
#include "engine/data/ParsedAssetCache.h"
#include "tests/support/SceneFixture.h"

namespace {
// Turns a thrown AssetError into its text so that it can be compared. Any other exception passes
// through and fails the test.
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
    // The label is added after the index, as in vehicles[1] (Car), and is carried on to the fields
    // below; unlabelled entries show the index alone.
    AssetNode car = doc["vehicles"].At(1).Labelled("Car");
    EXPECT_EQ(car.String("name"), "Car");
    EXPECT_EQ(ErrorOf([&] { car.Float("speed"); }),
              "vehicles.json: vehicles[1] (Car).speed: expected a number, got \"fast\"");
    EXPECT_EQ(ErrorOf([&] { car.Int("stats"); }), "vehicles.json: vehicles[1] (Car).stats: is missing");
    EXPECT_EQ(ErrorOf([&] { doc["vehicles"].At(5); }), "vehicles.json: vehicles[5]: is missing");
    EXPECT_EQ(ErrorOf([&] { doc["vehicles"].At(0).Int("name"); }),
              "vehicles.json: vehicles[0].name: expected a whole number, got \"Human\"");
    // The fallback is for a field that is absent.
    EXPECT_EQ(doc["vehicles"].At(0).IntOr("level", 7), 7);
}

TEST(AssetReader, MalformedAndMissingFilesAreReportedByName) {
    // rfind with position 0 tests for a prefix, so the detail that follows the fixed part of the
    // message is left open.
    EXPECT_EQ(ErrorOf([] { AssetNode::Parse("{ nope", "levels.json"); }).rfind("levels.json: not valid JSON", 0), 0u);
    EXPECT_EQ(ErrorOf([] { AssetNode::LoadFile("/nonexistent/ads.json"); }).rfind("ads.json: cannot be read", 0), 0u);
}

TEST(AssetReader, NumbersAreCheckedForRangeAndWholeness) {
    AssetNode doc = AssetNode::Parse(R"({"big": 3000000000, "half": 1.5, "whole": 2.0})", "n.json");
    // 3000000000 is above the largest 32-bit int, 2147483647. Further down, 2.0 is accepted as
    // whole although it is written with a decimal point.
    EXPECT_EQ(ErrorOf([&] { doc.Int("big"); }), "n.json: big: number 3000000000 is out of range");
    EXPECT_EQ(ErrorOf([&] { doc.Int("half"); }), "n.json: half: expected a whole number, got 1.5");
    EXPECT_EQ(doc.Int("whole"), 2);
}

TEST(AssetReader, ANumberNoDoubleHoldsIsReportedAtItsField) {
    struct Case {
        std::string text;
        const char* error;
    };
    // A double ends near 1.8e308, so these fail in Parse, before any field is asked for. The path
    // still leads to the exact element, through nested lists too, and the number appears as it was
    // written, 1E+400 included.
    const Case cases[] = {
        {R"(1e400)", "a.json: number 1e400 is out of range"},
        {R"({"speed": -1e400})", "a.json: speed: number -1e400 is out of range"},
        {R"({"vehicles": [{"name": "Car"}, {"stats": [{"speed": 1}, {"speed": 2e999}]}]})",
         "a.json: vehicles[1].stats[1].speed: number 2e999 is out of range"},
        {R"({"rows": [[1, 2], [3, 1E+400]]})", "a.json: rows[1][1]: number 1E+400 is out of range"},
        {R"({"big": 1)" + std::string(400, '0') + "}", "a.json: big: number 1000000000000000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error = ErrorOf([&] { AssetNode::Parse(c.text, "a.json"); });
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}

TEST(AssetReader, NumbersAreCheckedAgainstTheirTargetType) {
    // Each value fits the parser but tests the edge of a target type: 1e39 is above the float
    // limit of about 3.4e38, and 18446744073709551615 is above the int64 limit of about 9.2e18.
    AssetNode doc = AssetNode::Parse(R"({"f": 1e39, "g": -3.5e38, "max": 3.4028234e38, "tiny": 1e-50,
                                         "u": 18446744073709551615, "w": 1e19, "n": -1e30, "i": 9007199254740993,
                                         "l": [1, 2]})",
                                     "n.json");
    EXPECT_EQ(ErrorOf([&] { doc.Float("f"); }), "n.json: f: number 1e+39 is out of range for a float");
    EXPECT_EQ(ErrorOf([&] { doc.Float("g"); }), "n.json: g: number -3.5e+38 is out of range for a float");
    EXPECT_EQ(doc.Float("max"), std::numeric_limits<float>::max());
    // Too small is not an error: 1e-50 lies below the smallest float and becomes 0.
    EXPECT_EQ(doc.Float("tiny"), 0.0f);
    EXPECT_EQ(ErrorOf([&] { doc["u"].AsInt64(); }), "n.json: u: number 18446744073709551615 is out of range");
    EXPECT_EQ(ErrorOf([&] { doc["w"].AsInt64(); }), "n.json: w: number 1e+19 is out of range");
    EXPECT_EQ(ErrorOf([&] { doc.Int("n"); }), "n.json: n: number -1e+30 is out of range");
    EXPECT_EQ(ErrorOf([&] { doc.Int("i"); }), "n.json: i: number 9007199254740993 is out of range");
    // This is 2^53 + 1, which a double cannot hold; reading it exactly shows that whole numbers do
    // not pass through one.
    EXPECT_EQ(doc["i"].AsInt64(), 9007199254740993);
    EXPECT_EQ(ErrorOf([&] { doc.Float("l"); }), "n.json: l: expected a number, got a list");
}

TEST(AssetReader, AFileNestedDeeperThanAnyAssetIsRefusedBeforeItCanOverflowTheStack) {
    // Builds an object whose one field holds the given number of lists, one inside the other.
    auto nested = [](int depth) {
        return R"({"values": )" + std::string(static_cast<size_t>(depth), '[') +
               std::string(static_cast<size_t>(depth), ']') + "}";
    };
    // The root object is one level: 255 lists inside it reach the limit, 100000 pass it.
    EXPECT_EQ(ErrorOf([&] { AssetNode::Parse(nested(255), "deep.json"); }), "no error");
    std::string error = ErrorOf([&] { AssetNode::Parse(nested(100000), "deep.json"); });
    // The path of such a file is itself very long, so only its start is compared, and the failure
    // text is cut to 80 characters.
    EXPECT_EQ(error.rfind("deep.json: values[0][0][0]", 0), 0u) << error.substr(0, 80);
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos);
}

// A file read again with the same text is not parsed again; new text is, a file that
// cannot be read fails as it would without the cache, and so does invalid text every time.
TEST(ParsedAssetCache, TheSameTextIsParsedOnceAndAnyOtherTextAgain) {
    TempDir dir;
    const std::string path = dir.path() + "/speeds.json";
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the next Load.
    auto write = [&](const std::string& text) { std::ofstream(path, std::ios::trunc) << text; };
    int parsed = 0;
    auto read = [&](const AssetNode& root) {
        // Counted before the field is read, so an attempt that then throws is counted as well.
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
    // Asked twice with the same text: a failure is not remembered, so the reader runs and reports
    // again.
    EXPECT_EQ(ErrorOf([&] { cache.Load(path, read); }), "speeds.json: speed: expected a whole number, got \"fast\"");
    EXPECT_EQ(ErrorOf([&] { cache.Load(path, read); }), "speeds.json: speed: expected a whole number, got \"fast\"");
    std::filesystem::remove(path);
    EXPECT_EQ(ErrorOf([&] { cache.Load(path, read); }).rfind("speeds.json: cannot be read", 0), 0u);
    write(R"({"speed": 5})");
    EXPECT_EQ(cache.Load(path, read), 5);
    // Two good reads and two failed ones. The missing file never reached the reader, and the last
    // Load found the text of speed 5 still kept from before the failures.
    EXPECT_EQ(parsed, 4) << "what failed to parse replaced nothing that was kept";
}
