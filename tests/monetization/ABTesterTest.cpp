// Remote-config A/B tests: once-only markers, how each value is read, the gap handed to
// the ad controller, and the completion notice.

#include "tests/monetization/MonetizationFixture.h"

#include "foundation/AddOns/Prefs.h"
#include "race/UI/UIManager.h"
#include "sdk/bytebrew/ByteBrew.h"

namespace {

using AddOns::Prefs;
using sdk::bytebrew::ByteBrewTesting;

class ABTests : public MonetizationFixture {
protected:
    // The base SetUp runs first, and the far-off fetch comes last: 1000 s lies beyond the time
    // these tests step through, so no fetched value can arrive between a test's own calls to
    // Deliver.
    void SetUp() override {
        MonetizationFixture::SetUp();
        keepABTestsOpen = true;
        sdk::bytebrew::ByteBrewTesting::SetFetchLatency(1000.0);  // values arrive when a test delivers them
    }
    void Deliver(const nlohmann::json& values) { ByteBrewTesting::DeliverRemoteConfigs(values); }
};

TEST_F(ABTests, TheSwitchesReadOnlyTheirExactSpellings) {
    struct Case {
        const char* text;
        bool enabled;
    };
    // Three spellings switch a test on: all capitals, a leading capital, all lower case. "eNabled"
    // shows that the comparison is not simply blind to case, and "true" and "1" count as off.
    for (Case c : {Case{"ENABLED", true}, Case{"Enabled", true}, Case{"enabled", true}, Case{"eNabled", false},
                   Case{"yes", false}, Case{"on", false}, Case{"true", false}, Case{"1", false}}) {
        SCOPED_TRACE(c.text);
        // A value is taken once per installation, so each row needs an emptied engine. Otherwise
        // the first "ENABLED" would stay stored and the rows expecting false would fail. The
        // latency is set again because SetUp does not run between rows.
        ResetEngine();
        ByteBrewTesting::SetFetchLatency(1000.0);
        BuildAndStart();
        Deliver({{"shorterLevels", c.text}, {"audioMob", c.text}, {"metaGame", c.text}});
        EXPECT_EQ(Prefs::ABTest_Short_Levels(), c.enabled);
        EXPECT_EQ(Prefs::ABTest_AudioAds(), c.enabled);
        EXPECT_EQ(Prefs::ABTest_MetaGameplay(), c.enabled);
    }
    // Difficulty has its own word in the same three spellings; other text, "Medium" included,
    // means not hard. The first element names std::pair so that the list's type can be deduced
    // from it, with the text as a const char*.
    for (auto [text, hard] :
         {std::pair{"HARD", true}, {"Hard", true}, {"hard", true}, {"Medium", false}, {"HaRd", false}}) {
        SCOPED_TRACE(text);
        ResetEngine();
        ByteBrewTesting::SetFetchLatency(1000.0);
        BuildAndStart();
        Deliver({{"difficultAi", text}});
        EXPECT_EQ(Prefs::ABTest_AI_Difficulty(), hard);
    }
}

TEST_F(ABTests, TheInterstitialPlace) {
    using L = AdCallLocation;
    struct Case {
        const char* text;
        int stored;
        bool invalid;
    };
    // Names match whatever their case, and plain digits are stored as the number, even 99, which
    // names no place. What cannot be read falls back to 16. A proper "levelComplete" stores 16
    // too, so only the logged line tells the two apart. " 5" falls back because spaces are not
    // trimmed.
    for (Case c :
         {Case{"levelend", 5, false}, Case{"LEVELEND", 5, false}, Case{"VehicleUnlock", 14, false},
          Case{"levelComplete", 16, false}, Case{"5", 5, false}, Case{"99", 99, false}, Case{"level_end", 16, true},
          Case{"level end", 16, true}, Case{"", 16, true}, Case{" 5", 16, true}}) {
        SCOPED_TRACE(c.text);
        ResetEngine();
        ByteBrewTesting::SetFetchLatency(1000.0);
        BuildAndStart();
        Deliver({{"interstitialLoc", c.text}});
        EXPECT_EQ(static_cast<int>(Prefs::ABTest_Interstitial_Location()), c.stored);
        EXPECT_EQ(log.Contains(LogType::Log, "Invalid input"), c.invalid);
    }
    EXPECT_EQ(ToString(static_cast<L>(99)), "99") << "a stored value outside the enumeration reads safely";
}

TEST_F(ABTests, NumbersAndWhatIsNotANumber) {
    struct Case {
        const char* gap;
        const char* intro;
        const char* faster;
        int storedGap;
        int sessionGap;
        int storedIntro;
        int storedFaster;
    };
    // A gap of "10" reads back from storage as 20 while the running session uses 10; "-5" gives 20
    // and 0. Text that is no whole number yields the default: "x" gives 1 for the introduction,
    // "1.5" gives 0 for the unlocks. A negative introduction such as "-2" is kept as it is.
    for (Case c : {Case{"30", "3", "2", 30, 30, 3, 2}, Case{"10", "1", "0", 20, 10, 1, 0},
                   Case{"fast", "x", "1.5", 20, 20, 1, 0}, Case{"-5", "-2", "", 20, 0, -2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.gap << " " << c.intro << " " << c.faster);
        ResetEngine();
        ByteBrewTesting::SetFetchLatency(1000.0);
        BuildAndStart();
        Deliver(
            {{"adsGap", c.gap}, {"adsIntroduction", c.intro}, {"fasterUnlocks", c.faster}, {"metaGame", "enabled"}});
        EXPECT_EQ(Prefs::AB_InterstitialAdGap(), c.storedGap);
        EXPECT_EQ(ads().AdsGapTime(), c.sessionGap) << "the running session takes the gap as received";
        // The countdown restarts at the full new gap. Even a gap of 0 is not yet marked as over
        // right after the delivery.
        EXPECT_FLOAT_EQ(ads().adGapTimer, static_cast<float>(c.sessionGap));
        EXPECT_FALSE(ads().adsGapOver);
        EXPECT_EQ(Prefs::ABTest_Ads_Introduction(), c.storedIntro);
        EXPECT_EQ(Prefs::ABTest_Faster_Unlock_Progression(), c.storedFaster);
        EXPECT_TRUE(Prefs::ABTest_MetaGameplay()) << "a bad value does not stop the tests after it";
    }
}

TEST_F(ABTests, AbsentKeysStoreTheDefaults) {
    // A value other than the default is stored beforehand, so the 1 expected below proves that an
    // absent key overwrites what was there and does not merely leave it.
    Prefs::SetABTest_Ads_Introduction(4);
    BuildAndStart();
    Deliver(nlohmann::json::object());
    EXPECT_FALSE(Prefs::ABTest_Short_Levels());
    EXPECT_FALSE(Prefs::ABTest_AI_Difficulty());
    EXPECT_FALSE(Prefs::ABTest_AudioAds());
    EXPECT_EQ(Prefs::ABTest_Interstitial_Location(), AdCallLocation::LevelComplete);
    EXPECT_EQ(Prefs::AB_InterstitialAdGap(), 20);
    EXPECT_EQ(Prefs::ABTest_Ads_Introduction(), 1);
    EXPECT_EQ(Prefs::ABTest_Faster_Unlock_Progression(), 0);
    // The markers are set although no key came, so an empty delivery also uses up the once-only
    // tests.
    for (const char* marker : kABMarkers)
        EXPECT_EQ(PlayerPrefs::GetInt(marker), 1) << marker;
}

TEST_F(ABTests, EachTestIsTakenOncePerInstallation) {
    BuildAndStart();
    int completed = 0;
    ABTester::OnABTestCompleted.Add("test", [&] { ++completed; });
    Deliver({{"shorterLevels", "enabled"}, {"adsGap", "40"}});
    // Both values differ from the first delivery, so a second reading would show up as false and
    // 90.
    Deliver({{"shorterLevels", "disabled"}, {"adsGap", "90"}});
    EXPECT_TRUE(Prefs::ABTest_Short_Levels());
    EXPECT_EQ(Prefs::AB_InterstitialAdGap(), 40);
    EXPECT_EQ(completed, 2) << "every update is announced, also one that changes nothing";

    // Saving and restarting stand for a later launch of the same installation: stored values and
    // markers carry over, unlike after ResetEngine.
    PlayerPrefs::Save();
    Restart();
    ByteBrewTesting::SetFetchLatency(1000.0);
    BuildAndStart();
    // Checked before this session's delivery, so the 40 can only come from storage.
    EXPECT_EQ(ads().AdsGapTime(), 40) << "a later session starts from the stored gap";
    Deliver({{"shorterLevels", "disabled"}});
    EXPECT_TRUE(Prefs::ABTest_Short_Levels());
}

TEST_F(ABTests, ItWaitsForByteBrewThenRegistersAndWritesTheStatusTexts) {
    ByteBrewTesting::SetInitializationLatency(2.5);
    ByteBrewTesting::SetFetchLatency(0.2);
    GameObject* ui = GameObject::Create("UI");
    UIManager* manager;
    {
        BuildScope scope;
        manager = ui->AddComponent<UIManager>();
        manager->byteBrewStatusText = GameObject::CreateUI("bb")->AddComponent<Text>();
        manager->remoteConfigsStatusText = GameObject::CreateUI("rc")->AddComponent<Text>();
        for (int i = 0; i < 12; ++i)
            manager->playerPrefValueText.push_back(GameObject::CreateUI("t")->AddComponent<Text>());
    }
    // The values come from this file through the ordinary fetch; this test never calls Deliver.
    PersistentData::AtomicWrite("remote_config.json", R"({"audioMob": "Enabled", "adsGap": "25"})");
    BuildAndStart();
    EXPECT_EQ(ByteBrewTesting::registeredCallbacks(), 1);
    EXPECT_EQ(manager->byteBrewStatusText->text(), "True");
    // One second is ample for the 0.2 s fetch.
    StepSeconds(1.0f);
    EXPECT_EQ(manager->remoteConfigsStatusText->text(), "ByteBrew.RemoteConfigsUpdated Callback Received!");
    EXPECT_TRUE(Prefs::ABTest_AudioAds());
    EXPECT_EQ(manager->playerPrefValueText[2]->text(), "Audio Ads: True");
    EXPECT_EQ(manager->playerPrefValueText[3]->text(), "Ads Interval: 25");
    EXPECT_TRUE(log.Contains(LogType::Log, "AudioAdsTesting- Pref Value 1 :True"));
    // The file holds no entry for this switch, yet it reads true.
    EXPECT_TRUE(Prefs::ABTest_ShowNoInternetPanel());
}

TEST_F(ABTests, AnUpdateAfterTheRaceSceneIsGoneSkipsItsTexts) {
    GameObject* ui = GameObject::Create("UI");
    UIManager* manager = ui->AddComponent<UIManager>();
    manager->remoteConfigsStatusText = GameObject::CreateUI("rc")->AddComponent<Text>();
    BuildAndStart();
    Object::Destroy(ui);
    // The frame lets the destruction take effect, so the values arrive when the texts are really
    // gone. Storing them must not depend on the texts.
    StepFrames(1);
    Deliver({{"metaGame", "enabled"}});
    EXPECT_TRUE(Prefs::ABTest_MetaGameplay());
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
