// The ad controller's creation and start-up: the order of the SDKs, the memory rule,
// the kept copy across scene loads.

#include "tests/monetization/MonetizationFixture.h"

#include "monetization/AdsManagement/FirebaseManager.h"
#include "sdk/firebase/Firebase.h"

namespace {

class AdsStartup : public MonetizationFixture {};

TEST_F(AdsStartup, StartsFirebaseThenAdmobThenMaxOnceOnline) {
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Build();
    StepSeconds(5.0f);
    EXPECT_EQ(sdk::firebase::FirebaseTesting::dependencyChecks(), 0) << "nothing starts while offline";
    EXPECT_GE(log.Count(LogType::Log, "No Internet Re-Running Initialization"), 2);

    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    StepSeconds(2.1f);
    EXPECT_EQ(sdk::firebase::FirebaseTesting::dependencyChecks(), 1);
    EXPECT_TRUE(vm::AdsManagement::FirebaseManager::hasInitialized);
    EXPECT_EQ(sdk::admob::MobileAdsTesting::initializeCalls(), 1);
    EXPECT_TRUE(admob().isInitialized);
    StepSeconds(1.5f);
    EXPECT_EQ(sdk::applovin::MaxSdkTesting::initializeCalls(), 1);
    EXPECT_TRUE(max().isInitialized);
    EXPECT_TRUE(log.Contains(LogType::Log, "All SDKs Initialized"));
    EXPECT_EQ(PlayerPrefs::GetInt("AlwaysInitializeAdmob"), 1);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
}

TEST_F(AdsStartup, MemoryDecidesWhetherMaxStarts) {
    struct Case {
        int megabytes;
        bool switchOn;
        bool maxStarts;
    };
    for (Case c : {Case{2048, false, false}, Case{2150, false, true}, Case{2048, true, true}, Case{1536, true, true},
                   Case{920, true, false}, Case{920, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.megabytes << " MB, switch " << c.switchOn);
        ResetEngine();
        SystemInfo::SetSystemMemorySize(c.megabytes);
        BuildAndStart([&](AdsSetting& s, MonetizationObjects&) {
            s.showMediationOn2Gb = c.switchOn;
            s.interstitialAdPriority = AdSdkType::Applovin;
            s.bannerAdSdkType = AdSdkType::Applovin;
        });
        EXPECT_EQ(max().isInitialized, c.maxStarts);
        EXPECT_EQ(sdk::applovin::MaxSdkTesting::initializeCalls(), c.maxStarts ? 1 : 0);
        AdSdkType expected = c.maxStarts ? AdSdkType::Applovin : AdSdkType::Admob;
        EXPECT_EQ(settings().interstitialAdPriority, expected);
        EXPECT_EQ(settings().bannerAdSdkType, expected);
        if (!c.maxStarts) {
            EXPECT_EQ(settings().mrecAdSdkType, AdSdkType::Admob);
            EXPECT_EQ(settings().rewardedAdPriority, AdSdkType::Admob);
            EXPECT_EQ(settings().appOpenSdkType, AdSdkType::Admob);
            EXPECT_TRUE(log.Contains(LogType::Log, "Not Enough Memory to Initialize Applovin"));
        }
    }
}

TEST_F(AdsStartup, ASecondBuildOfSceneZeroRemovesItsCopies) {
    BuildAndStart();
    auto firstAds = objs.adsManager;
    auto firstTracker = objs.eventsTracker;
    MonetizationObjects second;
    {
        BuildScope scope;
        second = BuildMonetizationObjects();
    }
    StepFrames(2);
    EXPECT_TRUE(firstAds && firstTracker);
    EXPECT_FALSE(second.adsManager) << "the copy destroyed itself";
    EXPECT_FALSE(second.admob);
    EXPECT_FALSE(second.eventsTracker);
    EXPECT_FALSE(second.abTester);
    EXPECT_FALSE(second.audioAds);
    EXPECT_TRUE(AdsManager::Instance == firstAds);
    EXPECT_EQ(sdk::admob::MobileAdsTesting::initializeCalls(), 1);
}

TEST_F(AdsStartup, ObjectsSurviveASceneLoad) {
    SceneManager::RegisterScene(0, "Race", [this] { objs = BuildMonetizationObjects(); });
    SceneManager::RegisterScene(1, "Park", [] { GameObject::Create("Park"); });
    SceneManager::LoadSceneImmediately(0);
    auto ads = objs.adsManager;
    StepFrames(2);
    SceneManager::LoadScene(1);
    StepFrames(2);
    SceneManager::LoadScene(0);
    StepFrames(2);
    EXPECT_TRUE(ads) << "kept across both loads";
    EXPECT_TRUE(AdsManager::Instance == ads);
    EXPECT_TRUE(EventsTracker::Instance);
    EXPECT_TRUE(ABTester::Instance);
    EXPECT_TRUE(AudioAdsManager::Instance);
}

TEST_F(AdsStartup, MissingSettingsAreReportedAndNothingStarts) {
    Build([](AdsSetting&, MonetizationObjects& o) { o.adsManager->adsSettings.reset(); });
    StepSeconds(3.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Ads Settings Reference not Found"));
    EXPECT_EQ(sdk::admob::MobileAdsTesting::initializeCalls(), 0);
    bool result = true;
    ads().PlayRewardedAd(AdCallLocation::None, [&](bool r) { result = r; });
    EXPECT_FALSE(result);
}

}  // namespace
