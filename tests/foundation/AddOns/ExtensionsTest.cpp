/*
 * Checks the small static helpers used across the add-ons: directions, country names, random
 * ranges, log lines, child lookup, colours, toasts and platform flags, plus the reading of an IP
 * lookup reply. Most cases call a helper and compare its result, and the logging ones look in the
 * log that the fixture captures. Random helpers are seeded and drawn many times, so that the set
 * of values seen can be compared with the set allowed.
 */
#include "foundation/AddOns/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/IpInfoData.h"
#include "foundation/AddOns/MinMax.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/AddOns/RegionTable.h"
#include "sdk/android/AndroidBridge.h"
#include "tests/support/SceneFixture.h"

using AddOns::Debugger;
using AddOns::Extensions;

class Helpers : public SceneFixture {};

TEST_F(Helpers, DirectionsOfVector3Type) {
    EXPECT_EQ(Extensions::V3TypeToVector3(Vector3Type::Forward), (Vector3{0, 0, 1}));
    EXPECT_EQ(Extensions::V3TypeToVector3(Vector3Type::Back), (Vector3{0, 0, -1}));
    EXPECT_EQ(Extensions::V3TypeToVector3(Vector3Type::Right), (Vector3{1, 0, 0}));
    EXPECT_EQ(Extensions::V3TypeToVector3(Vector3Type::Left), (Vector3{-1, 0, 0}));
    for (auto bad : {Vector3Type::None, static_cast<Vector3Type>(9)}) {
        // Caught by hand because the parameter name carried by the exception is checked too;
        // ADD_FAILURE reports a call that returns normally.
        try {
            Extensions::V3TypeToVector3(bad);
            ADD_FAILURE() << "no error";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "v3Type");
        }
    }
}

TEST_F(Helpers, CountryNamesMatchTheSavedCountryTable) {
    EXPECT_EQ(Extensions::GetFullCountryName("HR"), "Croatia");
    EXPECT_EQ(Extensions::GetFullCountryName("us"), "United States");
    // Covers empty, too short, unassigned, too long and non-letter codes. Each gives Unknown
    // instead of an error, while the lower-case us above is accepted.
    for (const char* bad : {"", "Q", "ZZ", "USA", "12"})
        EXPECT_EQ(Extensions::GetFullCountryName(bad), "Unknown") << bad;
    // Every region's lower-cased name is an entry of the table, and every entry a region.
    const auto& table = AddOns::Prefs::countryNames();
    std::set<std::string> fromRegions;
    for (const auto& r : AddOns::RegionTable())
        fromRegions.insert(text::ToLower(Extensions::GetFullCountryName(r.code)));
    // Comparing whole sets checks both directions at once: a region absent from the table and a
    // table entry without a region both fail. Names shared by several regions collapse into one,
    // so duplicates go unnoticed.
    EXPECT_EQ(fromRegions, std::set<std::string>(table.begin(), table.end()));
}

TEST_F(Helpers, RangesPickWithinTheirEnds) {
    Random::InitState(3);
    EXPECT_EQ((MinMaxInt{3, 3}).Random(), 3);
    EXPECT_FLOAT_EQ((MinMax{2, 2}).Random(), 2.0f);
    std::set<int> seen;
    // Both ends are included. With three possible values, 500 draws make it practically impossible
    // to miss one.
    for (int i = 0; i < 500; ++i)
        seen.insert((MinMaxInt{1, 3}).Random());
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
    for (int i = 0; i < 200; ++i) {
        // The upper end is INT_MAX itself, so forming an exclusive bound by adding one in int
        // would overflow. No int lies above it, so just the lower end needs an assertion.
        int v = (MinMaxInt{INT_MAX - 1, INT_MAX}).Random();
        ASSERT_GE(v, INT_MAX - 1);
    }
    std::set<int> reversed;
    // A reversed pair still covers 3 to 5, ends included, but leaves an error in the log.
    for (int i = 0; i < 200; ++i)
        reversed.insert((MinMaxInt{5, 3}).Random());
    EXPECT_EQ(reversed, (std::set<int>{3, 4, 5}));
    EXPECT_TRUE(log.Contains(LogType::Error, "reversed"));
    MinMax m{2, 6};
    // A quarter of the way from 2 to 6 is 3, and from the other end 5. Factors outside 0 to 1 are
    // held at the nearest end: 4 gives 6, and -1 in the reversed form also gives 6.
    EXPECT_FLOAT_EQ(m.Lerped(0.25f), 3.0f);
    EXPECT_FLOAT_EQ(m.Lerped(4.0f), 6.0f);
    EXPECT_FLOAT_EQ(m.ReverseLerped(0.25f), 5.0f);
    EXPECT_FLOAT_EQ(m.ReverseLerped(-1.0f), 6.0f);
}

TEST_F(Helpers, FacadeLinesAndDictionaryText) {
    Debugger::LogInfo("plain");
    Debugger::LogWarning(42);
    Debugger::LogError("bad");
    Debugger::LogStatus("status");
    Debugger::LogEvent(std::string("level_start"));
    // Log writes nothing here, nor does PrintInEditor, since the tests don't run as an editor
    // platform.
    Debugger::Log("never written");
    Debugger::PrintInEditor("never printed", "red");
    Debugger::LogProminently("loud");
    Debugger::LogBBEvent(7);
    // An event with parameters also writes them as one dictionary line; an empty set gives a bare
    // pair of braces.
    Debugger::LogEvent("level_end", {{"level", "3"}, {"won", "true"}});
    Debugger::LogBBEvent("bb", {});
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "loud"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "SendingEvent: 7"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "{level : 3, won : true}"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "{}"));
    EXPECT_FALSE(log.Contains(LogType::Log, "never printed"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "status"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "plain"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Warning, "WARNING: 42"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "bad"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "SendingEvent: level_start"));
    EXPECT_FALSE(log.Contains(LogType::Log, "never written"));
    EXPECT_EQ(Debugger::DictionaryToString({{"a", "1"}, {"b", "x"}}), "{a : 1, b : x}");
    EXPECT_EQ(Debugger::DictionaryToString({}), "{}");
    // An empty value leaves the space after the colon at the end of the text, so cutting the
    // trailing separators removes that space as well.
    EXPECT_EQ(Debugger::DictionaryToString({{"k", ""}}), "{k :}") << "trailing separators are cut";
}

TEST_F(Helpers, SceneAndRandomHelpers) {
    GameObject* parent = GameObject::Create("p");
    GameObject* a = GameObject::Create("a", parent->transform());
    GameObject* b = GameObject::Create("b", parent->transform());
    EXPECT_EQ(Extensions::GetFirstChild(*parent->transform()), a->transform());
    EXPECT_EQ(Extensions::GetLastChild(*parent->transform()), b->transform());
    Extensions::BeUnderGround(*a->transform());
    EXPECT_EQ(a->transform()->localPosition(), (Vector3{0, -3.5f, 0}));
    Random::InitState(5);
    for (int i = 0; i < 200; ++i) {
        // The points lie flat, with y exactly 0, in a ring between the two radii. The small margin
        // allows for rounding in the length.
        Vector3 p = Extensions::GetRandomInDonut(2.0f, 3.0f);
        ASSERT_EQ(p.y, 0.0f);
        ASSERT_GE(p.magnitude(), 2.0f - 1e-4f);
        ASSERT_LE(p.magnitude(), 3.0f + 1e-4f);
        // Both ends are cut to whole numbers, 1 and 3, and 3 can still be drawn.
        int n = Extensions::RandomIntInVector2({1.9f, 3.7f});
        ASSERT_TRUE(n >= 1 && n <= 3);
    }
    // Half of 255 is 127.5, which rounds up to 128, hex 80. Channels outside 0 to 1 are clamped,
    // and a channel that is not a number becomes 00.
    EXPECT_EQ(Extensions::ToHexCode({1, 0, 0.5f}), "#FF0080");
    EXPECT_EQ(Extensions::ToHexCode({2, -1, 0}), "#FF0000");
    EXPECT_EQ(Extensions::ToHexCode({std::nanf(""), 1, 0}), "#00FF00");
}

TEST_F(Helpers, IntegerPicksFromAPairOfFloatsStayInsideTheirEnds) {
    struct Case {
        const char* name;
        Vector2 range;
        std::set<int> allowed;
    };
    const float huge = 1e20f;
    // Cutting towards zero turns -2.7 into -2, where rounding down would give -3. Converting a
    // float beyond the int range, or one that is not a number, is undefined in C++, so the
    // expected results are the nearest int limit and 0.
    std::vector<Case> cases = {
        {"cut towards zero", {-2.7f, -0.5f}, {-2, -1, 0}},     {"reversed", {3.9f, 1.2f}, {1, 2, 3}},
        {"beyond the int maximum", {huge, huge}, {INT_MAX}},   {"beyond the int minimum", {-huge, -huge}, {INT_MIN}},
        {"not a number", {std::nanf(""), std::nanf("")}, {0}},
    };
    Random::InitState(11);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<int> seen;
        for (int i = 0; i < 300; ++i)
            seen.insert(Extensions::RandomIntInVector2(c.range));
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(Helpers, ToastsNeedAnActivity) {
    Extensions::ShowAndroidToast("desktop");
    EXPECT_TRUE(sdk::android::AndroidBridge::toasts().empty());
    // The first toast was dropped on desktop. Now the platform and the activity are both set, and
    // exactly one toast must be recorded, which also proves the first was not queued.
    sdk::android::AndroidBridge::SetIsAndroid(true);
    sdk::android::AndroidBridge::SetHasCurrentActivity(true);
    Extensions::ShowAndroidToast("device");
    ASSERT_EQ(sdk::android::AndroidBridge::toasts().size(), 1u);
    EXPECT_EQ(sdk::android::AndroidBridge::toasts()[0].message, "device");
    EXPECT_EQ(sdk::android::AndroidBridge::toasts()[0].length, 0);
}

TEST_F(Helpers, BuildFlagsFollowThePlatform) {
    EXPECT_FALSE(Extensions::EditorBuild());
    EXPECT_FALSE(Extensions::AndroidBuild());
    EXPECT_FALSE(Extensions::IOSBuild());
    // The flags are read at run time, so switching the platform changes them without another
    // build.
    Application::SetPlatformForTests(RuntimePlatform::Android);
    EXPECT_TRUE(Extensions::AndroidBuild());
    Application::SetPlatformForTests(RuntimePlatform::LinuxEditor);
    EXPECT_TRUE(Extensions::EditorBuild());
}

TEST(IpInfo, ReadsTheFourFieldsByName) {
    // The extra field x is ignored. Text that isn't JSON, such as an HTML page sent in place of a
    // reply, gives empty fields and no exception.
    IpInfoData d = IpInfoData::FromJson(R"({"ip":"1.2.3.4","city":"Split","region":"Dalmatia","country":"HR","x":1})");
    EXPECT_EQ(d.country, "HR");
    EXPECT_EQ(d.city, "Split");
    IpInfoData bad = IpInfoData::FromJson("<html>");
    EXPECT_TRUE(bad.country.empty());
}
