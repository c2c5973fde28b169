/*
 * Checks the static Prefs accessors against the PlayerPrefs store beneath them: what a property
 * returns while nothing is stored, which key it uses, and which values are changed on the way in
 * or out. Tests often write through one layer and read through the other, so a setter and getter
 * that agree on a wrong key or value still fail. The fixture tests share one global store and the
 * fixture's log, so loops clear whichever of them could carry over from one row to the next. The
 * last two tests look only at constant name tables and use neither.
 */
#include "foundation/AddOns/Prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "tests/support/SceneFixture.h"

using AddOns::Prefs;
using VantrelMonetization::EventsTracking::AdCallLocation;

class PrefsTable : public SceneFixture {};

// Nothing is written here, so this relies on the fixture starting with an empty store; each value
// is the fallback its getter supplies.
TEST_F(PrefsTable, DefaultsOnAFreshStore) {
    EXPECT_EQ(Prefs::UserCash(), 0);
    EXPECT_EQ(Prefs::HI_UserCash(), 0);
    EXPECT_TRUE(Prefs::ABTest_ShowNoInternetPanel());
    EXPECT_EQ(Prefs::AB_InterstitialAdGap(), 20);
    EXPECT_EQ(Prefs::AB_InterstitialAdIntroLev(), 1);
    EXPECT_EQ(Prefs::UserLev(), 1);
    EXPECT_EQ(Prefs::PreviousLevelPlayed(), 1);
    EXPECT_EQ(Prefs::TutorialNode(), 0);
    EXPECT_EQ(Prefs::ArcadeIdlePlayedCount(), 0);
    EXPECT_FALSE(Prefs::UserReviewed());
    EXPECT_TRUE(Prefs::SoundsToggle());
    EXPECT_TRUE(Prefs::MusicToggle());
    EXPECT_TRUE(Prefs::HapticsToggle());
    EXPECT_EQ(Prefs::PlayerCountryIndex(), -1);
    // The fallback name is a non-ASCII character, so this literal and the one behind the getter
    // must end up in the same encoding.
    EXPECT_EQ(Prefs::PlayerName(), "你");
    EXPECT_FALSE(Prefs::ABTest_Short_Levels());
    EXPECT_EQ(Prefs::ABTest_Faster_Unlock_Progression(), 0);
    // This 1 is not a constant of its own: with nothing stored, the getter falls back to the user
    // level, which is itself 1 here.
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 1);
    EXPECT_EQ(Prefs::PreviousLevelIndexCompleted(), 0);
    EXPECT_EQ(Prefs::ABTest_Ads_Introduction(), 1);
    EXPECT_FALSE(Prefs::ABTest_AI_Difficulty());
    EXPECT_FALSE(Prefs::ABTest_AudioAds());
    EXPECT_FALSE(Prefs::ABTest_MetaGameplay());
    EXPECT_EQ(Prefs::ABTest_Interstitial_Location(), AdCallLocation::LevelComplete);
    EXPECT_EQ(Prefs::ABTestBlockAdsTillLevel(), 0);
    EXPECT_EQ(Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial(), 300);
    EXPECT_EQ(Prefs::InstallDay(), 0);
    EXPECT_EQ(Prefs::InterShownCount(), 0);
    EXPECT_FALSE(Prefs::ABTest_Random_Color_AdButton());
    EXPECT_EQ(Prefs::ABTest_Vehicle_Order(), 0);
    EXPECT_EQ(Prefs::TotalPlayTime(), 0);
    EXPECT_EQ(Prefs::SessionCount(), 0);
    // Comes after UserLev() has been read, so a getter that saved its fallback would have created
    // the key by now.
    EXPECT_FALSE(PlayerPrefs::HasKey("Level")) << "a default read is not written back";
}

// Covers the keys that can't be derived from the property name. Values already saved sit under
// these keys, so renaming one to match its property would make the getter return the default
// instead.
TEST_F(PrefsTable, KeysThatDifferFromTheirProperty) {
    struct Case {
        const char* key;
        std::function<void()> write;
        // The key one would guess from the property. It must stay absent, which also catches a
        // setter that writes under both names.
        const char* notKey;
    };
    std::vector<Case> cases = {
        {"Cash", [] { Prefs::SetUserCash(3); }, "UserCash"},
        {"Level", [] { Prefs::SetUserLev(3); }, "UserLev"},
        {"SoundToggle", [] { Prefs::SetSoundsToggle(false); }, "SoundsToggle"},
        {"ABTestBlockAds", [] { Prefs::SetABTestBlockAdsTillLevel(3); }, "ABTestBlockAdsTillLevel"},
        {"ABTest_Ads_Interval", [] { Prefs::SetABTest_Ads_Introduction(4); }, "ABTest_Ads_Introduction"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Leaves only what this row's setter writes, so neither HasKey check can be answered by an
        // earlier row.
        PlayerPrefs::DeleteAll();
        c.write();
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key));
        EXPECT_FALSE(PlayerPrefs::HasKey(c.notKey));
    }
    // Uses the 4 written by the last row, as the store is not wiped after the loop; a row added
    // below that one would break this check.
    EXPECT_EQ(PlayerPrefs::GetInt("ABTest_Ads_Interval"), 4);
    PlayerPrefs::DeleteAll();
    Prefs::SetSoundsToggle(false);
    // The fallback of -1 separates a stored 0 from a missing key: false has to be written, not
    // expressed by leaving the key out.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundToggle", -1), 0);
}

TEST_F(PrefsTable, EveryPropertyWritesAndReadsItsOwnKey) {
    // Other parts of the game (the event tracker among them) read these keys directly.
    struct Case {
        const char* key;
        std::function<void()> write;
        std::function<int()> read;
        // The raw integer expected in the store, and also what read returns after its cast.
        // Booleans are 0 or 1, and an AdCallLocation is its number, so Banner is 2.
        int stored;
    };
    // Each row's value differs from the property's default, so a getter that ignores the store
    // can't pass: toggles that default to true are set to false, and the level goes from 1 to 5.
    // The values must also avoid the adjusted ranges: 43 lies above the gap minimum of 20, and 250
    // above the countdown's floor of 30.
    std::vector<Case> cases = {
        {"Cash", [] { Prefs::SetUserCash(41); }, [] { return Prefs::UserCash(); }, 41},
        {"HI_UserCash", [] { Prefs::SetHI_UserCash(42); }, [] { return Prefs::HI_UserCash(); }, 42},
        {"ABTest_ShowNoInternetPanel", [] { Prefs::SetABTest_ShowNoInternetPanel(false); },
         [] { return int(Prefs::ABTest_ShowNoInternetPanel()); }, 0},
        {"AB_InterstitialAdGap", [] { Prefs::SetAB_InterstitialAdGap(43); },
         [] { return Prefs::AB_InterstitialAdGap(); }, 43},
        {"AB_InterstitialAdIntroLev", [] { Prefs::SetAB_InterstitialAdIntroLev(4); },
         [] { return Prefs::AB_InterstitialAdIntroLev(); }, 4},
        {"Level", [] { Prefs::SetUserLev(5); }, [] { return Prefs::UserLev(); }, 5},
        {"PreviousLevelPlayed", [] { Prefs::SetPreviousLevelPlayed(6); }, [] { return Prefs::PreviousLevelPlayed(); },
         6},
        {"TutorialNode", [] { Prefs::SetTutorialNode(7); }, [] { return Prefs::TutorialNode(); }, 7},
        {"ArcadeIdlePlayedCount", [] { Prefs::SetArcadeIdlePlayedCount(8); },
         [] { return Prefs::ArcadeIdlePlayedCount(); }, 8},
        {"UserReviewed", [] { Prefs::SetUserReviewed(true); }, [] { return int(Prefs::UserReviewed()); }, 1},
        {"SoundToggle", [] { Prefs::SetSoundsToggle(false); }, [] { return int(Prefs::SoundsToggle()); }, 0},
        {"MusicToggle", [] { Prefs::SetMusicToggle(false); }, [] { return int(Prefs::MusicToggle()); }, 0},
        {"HapticsToggle", [] { Prefs::SetHapticsToggle(false); }, [] { return int(Prefs::HapticsToggle()); }, 0},
        {"InstallDay", [] { Prefs::SetInstallDay(9); }, [] { return Prefs::InstallDay(); }, 9},
        {"InterShownCount", [] { Prefs::SetInterShownCount(10); }, [] { return Prefs::InterShownCount(); }, 10},
        {"PlayerCountryIndex", [] { Prefs::SetPlayerCountryIndex(11); }, [] { return Prefs::PlayerCountryIndex(); },
         11},
        {"ABTest_Short_Levels", [] { Prefs::SetABTest_Short_Levels(true); },
         [] { return int(Prefs::ABTest_Short_Levels()); }, 1},
        {"ABTest_Faster_Unlock_Progression", [] { Prefs::SetABTest_Faster_Unlock_Progression(2); },
         [] { return Prefs::ABTest_Faster_Unlock_Progression(); }, 2},
        {"ABTest_Random_Color_AdButton", [] { Prefs::SetABTest_Random_Color_AdButton(true); },
         [] { return int(Prefs::ABTest_Random_Color_AdButton()); }, 1},
        {"CurrentLevelIndexPlaying", [] { Prefs::SetCurrentLevelIndexPlaying(12); },
         [] { return Prefs::CurrentLevelIndexPlaying(); }, 12},
        {"PreviousLevelIndexCompleted", [] { Prefs::SetPreviousLevelIndexCompleted(13); },
         [] { return Prefs::PreviousLevelIndexCompleted(); }, 13},
        {"ABTest_Ads_Interval", [] { Prefs::SetABTest_Ads_Introduction(14); },
         [] { return Prefs::ABTest_Ads_Introduction(); }, 14},
        {"ABTest_Vehicle_Order", [] { Prefs::SetABTest_Vehicle_Order(3); },
         [] { return Prefs::ABTest_Vehicle_Order(); }, 3},
        {"ABTest_AI_Difficulty", [] { Prefs::SetABTest_AI_Difficulty(true); },
         [] { return int(Prefs::ABTest_AI_Difficulty()); }, 1},
        {"ABTest_AudioAds", [] { Prefs::SetABTest_AudioAds(true); }, [] { return int(Prefs::ABTest_AudioAds()); }, 1},
        {"ABTest_MetaGameplay", [] { Prefs::SetABTest_MetaGameplay(true); },
         [] { return int(Prefs::ABTest_MetaGameplay()); }, 1},
        {"ABTest_Interstitial_Location", [] { Prefs::SetABTest_Interstitial_Location(AdCallLocation::Banner); },
         [] { return int(Prefs::ABTest_Interstitial_Location()); }, 2},
        {"TotalPlayTime", [] { Prefs::SetTotalPlayTime(15); }, [] { return Prefs::TotalPlayTime(); }, 15},
        {"SessionCount", [] { Prefs::SetSessionCount(16); }, [] { return Prefs::SessionCount(); }, 16},
        {"ABTestBlockAds", [] { Prefs::SetABTestBlockAdsTillLevel(17); },
         [] { return Prefs::ABTestBlockAdsTillLevel(); }, 17},
        {"RemainingTimeToShow_SwitchToHyperCasualTutorial",
         [] { Prefs::SetRemainingTimeToShow_SwitchToHyperCasualTutorial(250); },
         [] { return Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial(); }, 250},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        PlayerPrefs::DeleteAll();
        c.write();
        // An ASSERT ends the whole test, so after a missing key the remaining rows are not run.
        ASSERT_TRUE(PlayerPrefs::HasKey(c.key));
        // No row expects INT_MIN, so a missing key or failed read can't pass for a stored value.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, INT_MIN), c.stored);
        EXPECT_EQ(c.read(), c.stored);
    }
    // The player name is a string and doesn't fit the integer table, so its key is checked
    // separately.
    PlayerPrefs::DeleteAll();
    Prefs::SetPlayerName("rik");
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName", ""), "rik");
}

// Shows how out-of-range writes end up. Negative cash of either kind becomes 0 and logs an error,
// while the gap is raised to at least 20, the intro level to at least 1 and the block level to at
// least 0, all without an error.
TEST_F(PrefsTable, WriteRules) {
    struct Case {
        const char* name;
        std::function<void(int)> write;
        std::function<int()> read;
        int given;
        // What the getter returns afterwards. The raw store is not inspected, so the table leaves
        // open whether a value is adjusted on write or on read.
        int stored;
        bool logsError;
    };
    auto cash = [](int v) { Prefs::SetUserCash(v); };
    auto readCash = [] { return Prefs::UserCash(); };
    auto park = [](int v) { Prefs::SetHI_UserCash(v); };
    auto readPark = [] { return Prefs::HI_UserCash(); };
    auto gap = [](int v) { Prefs::SetAB_InterstitialAdGap(v); };
    auto readGap = [] { return Prefs::AB_InterstitialAdGap(); };
    auto intro = [](int v) { Prefs::SetAB_InterstitialAdIntroLev(v); };
    auto readIntro = [] { return Prefs::AB_InterstitialAdIntroLev(); };
    auto block = [](int v) { Prefs::SetABTestBlockAdsTillLevel(v); };
    auto readBlock = [] { return Prefs::ABTestBlockAdsTillLevel(); };
    // The store is not wiped between rows, so their order matters. "gap -4" runs while 21 is
    // stored and must still read 20, which shows that a low value is raised to the minimum rather
    // than ignored.
    std::vector<Case> cases = {
        {"cash -5", cash, readCash, -5, 0, true},     {"cash 0", cash, readCash, 0, 0, false},
        {"cash 12", cash, readCash, 12, 12, false},   {"park cash -1", park, readPark, -1, 0, true},
        {"gap 5", gap, readGap, 5, 20, false},        {"gap 20", gap, readGap, 20, 20, false},
        {"gap 21", gap, readGap, 21, 21, false},      {"gap -4", gap, readGap, -4, 20, false},
        {"intro 0", intro, readIntro, 0, 1, false},   {"intro -3", intro, readIntro, -3, 1, false},
        {"intro 1", intro, readIntro, 1, 1, false},   {"intro 2", intro, readIntro, 2, 2, false},
        {"block -1", block, readBlock, -1, 0, false}, {"block 4", block, readBlock, 4, 4, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Count looks at everything logged so far; without this, "cash 0" would still see the
        // error from "cash -5".
        log.Clear();
        c.write(c.given);
        EXPECT_EQ(c.read(), c.stored);
        EXPECT_EQ(log.Count(LogType::Error, "unexpectedly negative") > 0, c.logsError);
    }
    // The table matched only a fragment of the message. Here the whole text is fixed, and it
    // starts with the store key, so cash is reported as Cash and not as UserCash.
    log.Clear();
    Prefs::SetUserCash(-5);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Cash unexpectedly negative"));
    Prefs::SetHI_UserCash(-5);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "HI_UserCash unexpectedly negative"));
}

TEST_F(PrefsTable, CashAdditionsSaturateInsteadOfWrapping) {
    // The sum INT_MAX - 10 + 100 doesn't fit in an int, and signed overflow is undefined in C++,
    // so the addition has to stop at INT_MAX.
    Prefs::SetUserCash(INT_MAX - 10);
    Prefs::AddUserCash(100);
    EXPECT_EQ(Prefs::UserCash(), INT_MAX);
    // INT_MAX plus -INT_MAX is exactly 0, so this step needs no clamping; the next one would reach
    // -5 and does.
    Prefs::AddUserCash(-INT_MAX);
    EXPECT_EQ(Prefs::UserCash(), 0);
    Prefs::AddUserCash(-5);
    EXPECT_EQ(Prefs::UserCash(), 0) << "spending past zero clamps like any negative write";
    Prefs::SetHI_UserCash(INT_MAX);
    Prefs::AddHI_UserCash(INT_MAX);
    EXPECT_EQ(Prefs::HI_UserCash(), INT_MAX);
    // The lower bound is tested on the function itself, because through the cash properties a
    // result of INT_MIN would be clamped to 0 and hidden.
    EXPECT_EQ(AddOns::SaturatingAdd(INT_MIN, -1), INT_MIN);
}

// Stores raw integers to get values the setter doesn't produce. The getter compares with 1, so 2,
// -1 and 100 read as false, although a plain C++ conversion to bool would make them true.
TEST_F(PrefsTable, BooleansReadTrueOnlyForExactlyOne) {
    for (int stored : {0, 1, 2, -1, 100}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetInt("HapticsToggle", stored);
        EXPECT_EQ(Prefs::HapticsToggle(), stored == 1);
    }
    // The loop left 100 in the store, so the setter has to overwrite it with 1 for this to hold.
    Prefs::SetHapticsToggle(true);
    EXPECT_EQ(PlayerPrefs::GetInt("HapticsToggle"), 1);
}

// With no index stored, the fallback is worked out at each read and follows the level from 7 to 9.
// A first read that saved or cached its 7 would fail the second check.
TEST_F(PrefsTable, CurrentLevelIndexDefaultsToTheLevelReadAtThatMoment) {
    Prefs::SetUserLev(7);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 7);
    Prefs::SetUserLev(9);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 9);
    // Once an index is stored it takes precedence, although the level is still 9.
    Prefs::SetCurrentLevelIndexPlaying(2);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 2);
}

// The location is kept as a plain integer and cast back without a range check, so unknown numbers
// survive. ToString gives the name of a known value and the decimal number otherwise, as with 99
// and -3.
TEST_F(PrefsTable, InterstitialLocationRoundTripsEvenOutsideTheEnumeration) {
    Prefs::SetABTest_Interstitial_Location(AdCallLocation::LevelEnd);
    // Fixes the number behind LevelEnd. Renumbering the enumeration would change the meaning of
    // values already stored.
    EXPECT_EQ(PlayerPrefs::GetInt("ABTest_Interstitial_Location"), 5);
    PlayerPrefs::SetInt("ABTest_Interstitial_Location", 99);
    AdCallLocation odd = Prefs::ABTest_Interstitial_Location();
    EXPECT_EQ(static_cast<int>(odd), 99);
    EXPECT_EQ(VantrelMonetization::EventsTracking::ToString(odd), "99");
    PlayerPrefs::SetInt("ABTest_Interstitial_Location", -3);
    EXPECT_EQ(VantrelMonetization::EventsTracking::ToString(Prefs::ABTest_Interstitial_Location()), "-3");
    EXPECT_EQ(VantrelMonetization::EventsTracking::ToString(AdCallLocation::CashMultiplier), "CashMultiplier");
}

// Stored values 1 to 29 read as 30, while 0 and negative values read as they are. Once the
// countdown is at 0 or below, a later positive write leaves it at 0, so it can't be started again
// through the setter.
TEST_F(PrefsTable, TheCountdownLatch) {
    struct Step {
        int write;  // INT_MIN: set the raw store instead
        int raw;    // the raw value to store when write is INT_MIN
        // The value seen through the getter, which may differ from the store: a raw 12 is expected
        // as 30.
        int expectRead;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const char* key = "RemainingTimeToShow_SwitchToHyperCasualTutorial";
    // Steps in a row build on each other. In the third row 45 is running, so -3 is accepted and
    // read back once; the following 100 finds the countdown finished and gives 0.
    std::vector<Case> cases = {
        {"1..29 reads as 30", {{INT_MIN, 12, 30}, {INT_MIN, 1, 30}, {INT_MIN, 29, 30}, {INT_MIN, 30, 30}}},
        {"0 latches", {{INT_MIN, 0, 0}, {250, 0, 0}}},
        {"a negative write is stored once, then latches", {{INT_MIN, 45, 45}, {-3, 0, -3}, {100, 0, 0}}},
        {"positive writes while running", {{200, 0, 200}, {12, 0, 30}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last row depends on this: the row before it leaves the countdown finished, and the
        // write of 200 would then read as 0.
        PlayerPrefs::DeleteAll();
        for (const Step& s : c.steps) {
            if (s.write == INT_MIN)
                PlayerPrefs::SetInt(key, s.raw);
            else
                Prefs::SetRemainingTimeToShow_SwitchToHyperCasualTutorial(s.write);
            EXPECT_EQ(Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial(), s.expectRead);
        }
    }
    // Looks at the raw store, since the getter can't tell whether 250 was refused on write or only
    // masked on read.
    PlayerPrefs::SetInt(key, 0);
    Prefs::SetRemainingTimeToShow_SwitchToHyperCasualTutorial(250);
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0);
}

// A vehicle's level is stored under the name of its type, and any level above 0 counts as
// unlocked: a missing key and 0 are locked, 1 and 11 are not.
TEST_F(PrefsTable, VehicleIsUnlockedReadsTheLevelUnderTheTypeName) {
    EXPECT_FALSE(Prefs::VehicleIsUnlocked(VehicleType::Car));
    PlayerPrefs::SetInt("Car", 0);
    EXPECT_FALSE(Prefs::VehicleIsUnlocked(VehicleType::Car));
    PlayerPrefs::SetInt("Car", 1);
    EXPECT_TRUE(Prefs::VehicleIsUnlocked(VehicleType::Car));
    PlayerPrefs::SetInt("KayakBoat", 11);
    EXPECT_TRUE(Prefs::VehicleIsUnlocked(VehicleType::KayakBoat));
    // A type given only by number, with nothing stored for it, has to come out as locked.
    EXPECT_FALSE(Prefs::VehicleIsUnlocked(static_cast<VehicleType>(40)));
}

// Takes one string with a non-ASCII letter and one integer through the fixture's Restart(); a
// lossy text encoding on the way would alter the name.
TEST_F(PrefsTable, NamesSurviveARestart) {
    Prefs::SetPlayerName("Zoë");
    Prefs::SetUserLev(5);
    Restart();
    EXPECT_EQ(Prefs::PlayerName(), "Zoë");
    EXPECT_EQ(Prefs::UserLev(), 5);
}

// The suite has its own name, PrefsTables, because GoogleTest does not allow TEST and TEST_F in
// one suite.
TEST(PrefsTables, CountryNamesAreLowerCaseSortedAndUnique) {
    const auto& names = Prefs::countryNames();
    EXPECT_EQ(names.size(), 263u);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    // is_sorted accepts equal neighbours, so uniqueness needs its own check: the set must keep all
    // 263 entries.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 263u);
    for (const auto& n : names) {
        ASSERT_FALSE(n.empty());
        EXPECT_EQ(n, text::ToLower(n));
    }
}

TEST(PrefsTables, RandomNamesAreLowerCaseFirstNames) {
    const auto& names = Prefs::RandomPlayerNames();
    EXPECT_EQ(names.size(), 109u);
    std::set<std::string_view> distinct(names.begin(), names.end());
    // Unlike the country table, this one is expected to contain repeats, so removing the
    // duplicates would fail here and in the size check above.
    EXPECT_LT(distinct.size(), names.size()) << "some names repeat";
    for (auto n : names) {
        // An empty name would pass the letter loop below without a single check.
        ASSERT_FALSE(n.empty());
        // Stricter than the ToLower comparison used for countries: spaces, hyphens, digits and
        // accented letters are refused too.
        for (char ch : n)
            EXPECT_TRUE(ch >= 'a' && ch <= 'z') << n;
    }
}
