// The ad settings asset and the package's helpers.

#include "tests/monetization/MonetizationFixture.h"

#include <fstream>

#include "monetization/VT_Extensions.h"
#include "sdk/android/AndroidBridge.h"

namespace {

using vm::VT_Extensions;

// The base fixture supplies dataDir, the captured log and the building and stepping calls. This
// class adds no state of its own, so a test can use a hand-written asset or a fully built ads
// manager.
class Settings : public MonetizationFixture {
protected:
    // Each call overwrites the same ads.json, so a test loads one body before it writes the next.
    // The stream is a temporary that is destroyed at the end of its statement, which flushes and
    // closes the file before the path reaches a loader.
    std::string WriteAsset(const std::string& body) {
        std::string path = dataDir + "/ads.json";
        std::ofstream(path) << body;
        return path;
    }
};

// The size check and the name checks work as a pair: a missing field fails by its name and an
// extra one fails the size. A field added to or removed from the asset therefore has to change in
// this list as well.
TEST_F(Settings, TheAuthoredAssetNamesEveryFieldAndLoads) {
    std::string path = std::string(VELKARO_CONTENT_DIR) + "/ad_settings.json";
    auto settings = AdsSetting::LoadFile(path);
    ASSERT_TRUE(settings);
    auto raw = nlohmann::json::parse(std::ifstream(path));
    const char* fields[] = {"bannerIds",
                            "mrecIds",
                            "interstitialIds",
                            "rewardedIds",
                            "appOpenIds",
                            "maxSDKKey",
                            "maxBanner",
                            "maxInterstitial",
                            "maxRewarded",
                            "maxAppOpen",
                            "maxMrecId",
                            "maxTestGoogleAdvIds",
                            "admobBannerSize",
                            "admobBannerPos",
                            "admobMrecPos",
                            "applovinBannerPos",
                            "applovinMrecPos",
                            "useCustomApplovinMrecPos",
                            "screenRectPointX",
                            "screenRectPointY",
                            "debugLogs",
                            "showDebugOnToast",
                            "interstitialGap",
                            "showMediationOn2Gb",
                            "autoplayInterstitial",
                            "showAppOpenOnLoad",
                            "showBannerOnLoad",
                            "testAds",
                            "blockInterstitials",
                            "blockBanner",
                            "bannerAdSdkType",
                            "useAdmobCollapsableBanner",
                            "mrecAdSdkType",
                            "interstitialAdPriority",
                            "rewardedAdPriority",
                            "appOpenSdkType",
                            "paidEventsSDKs",
                            "showConsentMsg",
                            "tagForUnderAgeOfConsent",
                            "debugGeography",
                            "eventsSdkType",
                            "showLogsOnEditor",
                            "showLogsOnDevice",
                            "showLogsOnAndroidToast",
                            "userCashPref",
                            "soundSettingsPref",
                            "musicSettingPref",
                            "hapticSettingPref",
                            "userLevPref",
                            "adLoadingIcon"};
    EXPECT_EQ(raw.size(), std::size(fields));
    for (const char* f : fields)
        EXPECT_TRUE(raw.contains(f)) << f;
    EXPECT_EQ(settings->userCashPref, "Cash") << "the tracker reads the race's cash";
    EXPECT_EQ(settings->maxSDKKey.size(), 86u);
    EXPECT_FALSE(settings->debugLogs) << "the shipped asset keeps the package log off";
    // A badly formed maxSDKKey still loads but leaves a warning, so a count of zero also shows
    // that the authored key passed that check.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// Parsing an empty object leaves each field at the record's own default. These can differ from the
// authored values: userCashPref is "UserCash" here but "Cash" in the asset, so dropping that line
// from the asset would make the tracker read another key.
TEST_F(Settings, ANewRecordsDefaults) {
    AdsSetting s = AdsSetting::FromAsset(AssetNode::Parse("{}", "empty.json"));
    EXPECT_EQ(s.admobBannerSize, BannerWidth::Full);
    EXPECT_EQ(s.admobBannerPos, sdk::admob::AdPosition::Bottom);
    EXPECT_EQ(s.admobMrecPos, sdk::admob::AdPosition::BottomLeft);
    EXPECT_EQ(s.applovinBannerPos, sdk::applovin::BannerPosition::BottomCenter);
    EXPECT_FLOAT_EQ(s.screenRectPointX, 0.5f);
    EXPECT_FLOAT_EQ(s.screenRectPointY, 1.0f);
    EXPECT_EQ(s.bannerAdSdkType, AdSdkType::Applovin);
    EXPECT_EQ(s.paidEventsSDKs, vm::AdsManagement::PaidEventsSDKs::None);
    EXPECT_EQ(s.userCashPref, "UserCash");
    EXPECT_EQ(s.userLevPref, "Level");
}

TEST_F(Settings, ErrorsNameTheFileAndTheFieldButNeverASecret) {
    struct Case {
        const char* body;
        const char* mentions;
    };
    // The bodies cover an enum field given as a name it rejects, text where a number belongs, a
    // bare string where a list belongs, and a list of names that is refused. In each case the load
    // yields no settings and the error names the field.
    for (Case c : {Case{R"({"bannerAdSdkType": "Unity"})", "bannerAdSdkType"},
                   Case{R"({"interstitialGap": "soon"})", "interstitialGap"},
                   Case{R"({"bannerIds": "velkaro-secret-unit"})", "bannerIds"},
                   Case{R"({"paidEventsSDKs": ["Firebase", "Sheet"]})", "paidEventsSDKs"}}) {
        SCOPED_TRACE(c.body);
        // Every case writes to the same file name, so without clearing, the error of the previous
        // case would already satisfy the "ads.json" check.
        log.Clear();
        EXPECT_FALSE(AdsSetting::LoadFile(WriteAsset(c.body)));
        EXPECT_TRUE(log.Contains(LogType::Error, "ads.json"));
        EXPECT_TRUE(log.Contains(LogType::Error, c.mentions));
        EXPECT_FALSE(log.Contains(LogType::Error, "velkaro-secret-unit"));
    }
    log.Clear();
    // A malformed key is milder than the cases above: the settings still load and the problem is a
    // warning. The warning names the field and leaves out its value.
    auto s = AdsSetting::LoadFile(WriteAsset(R"({"maxSDKKey": "secret key!"})"));
    ASSERT_TRUE(s);
    EXPECT_TRUE(log.Contains(LogType::Warning, "maxSDKKey"));
    EXPECT_FALSE(log.Contains(LogType::Warning, "secret key!"));
}

TEST_F(Settings, OverridingEveryNetworkChoice) {
    AdsSetting s;
    s.OverrideAllPrioritiesTo(AdSdkType::Admob);
    for (AdSdkType t :
         {s.bannerAdSdkType, s.mrecAdSdkType, s.interstitialAdPriority, s.rewardedAdPriority, s.appOpenSdkType})
        EXPECT_EQ(t, AdSdkType::Admob);
}

TEST_F(Settings, RunningTheAdsLogsNoUnitIdsKeysOrDeviceIds) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        // A recognisable id is planted here so that the scan at the end can look for its
        // "velkaro-test-" prefix in each message.
        s.maxTestGoogleAdvIds = {"velkaro-test-device"};
        s.testAds = false;
    });
    StepSeconds(17.0f);
    ads().ShowBanner(AdCallLocation::Banner);
    ads().ShowMrec(AdCallLocation::LoadingScreen);
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    StepSeconds(6.0f);
    ads().PlayRewardedAd(AdCallLocation::CashMultiplier, [](bool) {});
    StepSeconds(8.0f);
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    StepSeconds(6.0f);
    // This guards the scan below, which would pass trivially over an empty log. It has to stay
    // ahead of the loop and to count lines that depend on the package log being switched on.
    ASSERT_GT(log.Count(LogType::Log, "Admob:"), 5) << "the package log was on";
    const AdsSetting& s = settings();
    std::vector<std::string> units = {s.maxBanner, s.maxInterstitial, s.maxRewarded, s.maxAppOpen, s.maxMrecId};
    for (const auto* list : {&s.bannerIds, &s.mrecIds, &s.interstitialIds, &s.rewardedIds, &s.appOpenIds})
        units.insert(units.end(), list->begin(), list->end());
    for (const auto& e : log.entries()) {
        EXPECT_EQ(e.message.find("velkaro-test-"), std::string::npos) << e.message;
        // There is no empty check here, so the settings used in this test must carry a key:
        // searching for an empty string finds a match at position 0 and would fail on every
        // message.
        EXPECT_EQ(e.message.find(s.maxSDKKey), std::string::npos) << e.message;
        // Unit ids may be left blank in the settings. Blank ones are skipped because find("")
        // returns 0 rather than npos, which would look like a leaked id.
        for (const std::string& unit : units)
            if (!unit.empty()) {
                EXPECT_EQ(e.message.find(unit), std::string::npos) << e.message;
            }
    }
}

TEST_F(Settings, TheFirstRunMarkerOfAppOpenAds) {
    // The call changes what it reports: the first one answers false and leaves the marker behind,
    // so the same call answers true straight afterwards. Production code that calls it twice in
    // one launch would lose the first-run answer.
    EXPECT_FALSE(VT_Extensions::ShowAppOpenAfterwards());
    EXPECT_TRUE(VT_Extensions::ShowAppOpenAfterwards());
    PlayerPrefs::Save();
    Restart();
    EXPECT_TRUE(VT_Extensions::ShowAppOpenAfterwards());
}

TEST_F(Settings, MemoryInGigabytes) {
    struct Case {
        int mb;
        float gb;
    };
    // The expected values fit megabytes divided by 1024 and rounded up to the next tenth. 1945 /
    // 1024 is 1.8994 and gives 1.9, while 1946 / 1024 is 1.9004 and already gives 2.0. Rounding to
    // the nearest tenth would turn 3000 (2.93) into 2.9 instead of 3.0.
    for (Case c :
         {Case{1000, 1.0f}, Case{1500, 1.5f}, Case{1945, 1.9f}, Case{1946, 2.0f}, Case{2048, 2.0f}, Case{3000, 3.0f}}) {
        SystemInfo::SetSystemMemorySize(c.mb);
        EXPECT_FLOAT_EQ(VT_Extensions::RamSize(), c.gb) << c.mb;
    }
}

TEST_F(Settings, TextHelpers) {
    EXPECT_EQ(VT_Extensions::DictionaryToString({}), "{}");
    EXPECT_EQ(VT_Extensions::DictionaryToString({{"a", 1}, {"b", std::string("x")}, {"c", 0.5f}, {"d", true}}),
              "{a : 1, b : x, c : 0.5, d : True}");
    // An empty text value also drops the space after the colon, so the result is "{a :}" and not
    // "{a : }".
    EXPECT_EQ(VT_Extensions::DictionaryToString({{"a", std::string("")}}), "{a :}");
    EXPECT_EQ(VT_Extensions::FirstLetterSmall("LevelComplete"), "levelComplete");
    EXPECT_EQ(VT_Extensions::FirstLetterCapital("cash"), "Cash");
    EXPECT_EQ(VT_Extensions::FirstLetterSmall(""), "");
    using vm::EventsTracking::PurchasableGameItemType;
    EXPECT_EQ(VT_Extensions::EnumIndex(PurchasableGameItemType::CashMultiplier), 6)
        << "the value 6 is not a member, so the eighth value has position 6";
    // EnumIndex works on positions among the declared members, not on numbers. Position 6 exists,
    // as the check above shows, but the number 6 belongs to no member and gives -1.
    EXPECT_EQ(VT_Extensions::EnumIndex(static_cast<PurchasableGameItemType>(6)), -1);
    EXPECT_EQ(VT_Extensions::EnumIndex(AdType::Audio), 6);
    EXPECT_EQ(VT_Extensions::EnumIndex(static_cast<AdType>(20)), -1);
}

TEST_F(Settings, ThePackageLogObeysItsSwitches) {
    sdk::android::AndroidBridge::SetIsAndroid(true);
    sdk::android::AndroidBridge::SetHasCurrentActivity(true);
    struct Case {
        bool debugLogs;
        bool toast;
        int lines;
        size_t toasts;
    };
    // debugLogs is the master switch: with it off, asking for toasts produces neither lines nor
    // toasts. With both on, the two log calls below still make one toast between them, not two.
    for (Case c : {Case{false, true, 0, 0}, Case{true, false, 1, 0}, Case{true, true, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << c.debugLogs << c.toast);
        ResetEngine();
        // Set again after the reset, so that the toast counts do not depend on what the reset does
        // to the bridge.
        sdk::android::AndroidBridge::SetIsAndroid(true);
        sdk::android::AndroidBridge::SetHasCurrentActivity(true);
        Build([&](AdsSetting& s, MonetizationObjects&) {
            s.debugLogs = c.debugLogs;
            s.showDebugOnToast = c.toast;
        });
        log.Clear();
        VT_Extensions::LogDebug("probe line");
        VT_Extensions::LogError("probe error");
        EXPECT_EQ(log.Count(LogType::Log, "probe line"), c.lines);
        // Errors obey the same switch as ordinary lines, so with debugLogs off a LogError call
        // leaves no trace in the log.
        EXPECT_EQ(log.Count(LogType::Error, "probe error"), c.lines);
        EXPECT_EQ(sdk::android::AndroidBridge::toasts().size(), c.toasts);
    }
}

}  // namespace
