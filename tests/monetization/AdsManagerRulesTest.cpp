// The ad controller's display rules as decision tables: introduction level, the
// interstitial gap, network priority and fallback, banners against MRECs, and the
// recorded call locations.

#include "tests/monetization/MonetizationFixture.h"

#include "foundation/AddOns/Prefs.h"

namespace {

using sdk::admob::MobileAdsTesting;
using sdk::applovin::MaxSdkTesting;

class AdsRules : public MonetizationFixture {};

TEST_F(AdsRules, BelowTheIntroductionLevelOnlyRewardedAndAppOpenAdsPlay) {
    BuildAndStart();
    AddOns::Prefs::SetABTest_Ads_Introduction(4);
    StepSeconds(25.0f);
    LevelManager::currentPlayerLevel = 3;
    ads().ShowBanner(AdCallLocation::Banner);
    ads().ShowMrec(AdCallLocation::LoadingScreen);
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    EXPECT_EQ(ads().lastBannerCallLocation, AdCallLocation::None);
    EXPECT_EQ(ads().lastMrecCallLocation, AdCallLocation::None);
    EXPECT_EQ(ads().lastInterCallLocation, AdCallLocation::None);
    StepFrames(2);
    EXPECT_FALSE(MobileAdsTesting::IsShowingFullScreenAd() || MaxSdkTesting::IsShowingFullScreenAd());
    EXPECT_FALSE(AdsManager::BannerIsVisible);

    RewardLog rewards;
    ads().PlayRewardedAd(AdCallLocation::CashMultiplier, rewards.Callback());
    StepFrames(2);
    EXPECT_TRUE(MobileAdsTesting::IsShowingFullScreenAd() || MaxSdkTesting::IsShowingFullScreenAd());
    EXPECT_EQ(ads().lastRewardedCallLocation, AdCallLocation::CashMultiplier);

    LevelManager::currentPlayerLevel = 4;
    EXPECT_TRUE(ads().CanShowAd()) << "the introduction level itself already shows ads";
}

TEST_F(AdsRules, TheGapIsRaisedToTwentyAtCreationButARemoteWriteIsTakenAsGiven) {
    keepABTestsOpen = true;
    Build([](AdsSetting& s, MonetizationObjects&) { s.interstitialGap = 5; });
    EXPECT_EQ(settings().interstitialGap, 20);
    EXPECT_FLOAT_EQ(ads().adGapTimer, 20.0f);
    EXPECT_FALSE(ads().adsGapOver);
    ads().SetAdsGapTime(5);
    EXPECT_EQ(ads().AdsGapTime(), 5);
    EXPECT_FLOAT_EQ(ads().adGapTimer, 5.0f);
    ads().SetAdsGapTime(-7);
    EXPECT_EQ(ads().AdsGapTime(), 0) << "a negative gap counts as none";
    StepFrames(1);
    EXPECT_TRUE(ads().adsGapOver);
}

TEST_F(AdsRules, AConductedGapTestGivesLaterSessionsTheStoredGap) {
    AddOns::Prefs::SetAB_InterstitialAdGap(45);
    Build([](AdsSetting& s, MonetizationObjects&) { s.interstitialGap = 30; });
    EXPECT_EQ(settings().interstitialGap, 45);
    EXPECT_FLOAT_EQ(ads().adGapTimer, 45.0f);

    ResetEngine();
    keepABTestsOpen = true;
    Build([](AdsSetting& s, MonetizationObjects&) { s.interstitialGap = 30; });
    EXPECT_EQ(settings().interstitialGap, 30) << "before the test was taken, the settings' gap holds";
}

TEST_F(AdsRules, TheGapEndsWheneverTheTimerReachesZero) {
    struct Case {
        float gap;
        float step;
        int steps;
        bool over;
    };
    // A frame of 0.5 s carries 0.25 to -0.25; one of 0.3 s from 0.2 lands at -0.1; a
    // long frame (time scale 4) carries 0.5 past -1.
    for (Case c : {Case{1.0f, 0.25f, 3, false}, Case{1.0f, 0.25f, 4, true}, Case{0.5f, 0.2f, 3, true},
                   Case{0.5f, 0.2f, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap << " steps " << c.steps << "x" << c.step);
        ResetEngine();
        Build();
        StepFrames(1);
        ads().SetAdsGapTime(0);
        ads().adGapTimer = c.gap;
        for (int i = 0; i < c.steps; ++i)
            Engine::StepFrame(c.step);
        EXPECT_EQ(ads().adsGapOver, c.over);
    }
    ResetEngine();
    Build();
    StepFrames(1);
    ads().adGapTimer = 0.5f;
    Time::SetTimeScale(3.0f);
    Engine::StepFrame(0.3f);  // 0.9 s of game time: from 0.5 straight to -0.4
    EXPECT_TRUE(ads().adsGapOver);
    ads().adGapTimer = 0.2f;
    ads().adsGapOver = false;
    Time::SetTimeScale(4.0f);
    Engine::StepFrame(0.33f);  // 1.32 s of game time: from 0.2 straight past -1
    EXPECT_LT(ads().adGapTimer, -1.0f);
    EXPECT_TRUE(ads().adsGapOver) << "a long frame must not leave the gap running for good";
}

TEST_F(AdsRules, TheGapRestartsOnEachOfItsTriggers) {
    BuildAndStart();
    struct Case {
        const char* name;
        std::function<void()> trigger;
    };
    std::vector<Case> cases = {
        {"ResetAdTimer", [&] { ads().ResetAdTimer(); }},
        {"AdsGapTime", [&] { ads().SetAdsGapTime(20); }},
        {"InterstitialDismissed", [&] { ads().InterstitialDismissed(); }},
        {"rewarded result",
         [&] {
             ads().PlayRewardedAd(AdCallLocation::None, [](bool) {});
             ads().OnRewardedAdDismissed(true, ads().currentRewardedRequest());
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads().adsGapOver = true;
        ads().adGapTimer = -0.5f;
        c.trigger();
        EXPECT_FALSE(ads().adsGapOver);
        EXPECT_FLOAT_EQ(ads().adGapTimer, 20.0f);
        MobileAdsTesting::CloseFullScreenAd();
        MaxSdkTesting::CloseFullScreenAd();
        StepSeconds(2.0f);
    }
}

TEST_F(AdsRules, AnInterstitialWaitsForTheGapThenShowsOnThePriorityNetwork) {
    struct Case {
        AdSdkType priority;
        bool admobFills;
        bool maxFills;
        const char* shownOn;  // "admob", "max" or ""
    };
    for (Case c : {Case{AdSdkType::Admob, true, true, "admob"}, Case{AdSdkType::Applovin, true, true, "max"},
                   Case{AdSdkType::Admob, false, true, "max"}, Case{AdSdkType::Applovin, true, false, "admob"},
                   Case{AdSdkType::Admob, false, false, ""}}) {
        SCOPED_TRACE(testing::Message() << "priority " << ToString(c.priority) << ", fills " << c.admobFills << "/"
                                        << c.maxFills);
        ResetEngine();
        MobileAdsTesting::Script().SetFormat("interstitial", {{"fill", c.admobFills}});
        MaxSdkTesting::Script().SetFormat("interstitial", {{"fill", c.maxFills}});
        BuildAndStart([&](AdsSetting& s, MonetizationObjects&) { s.interstitialAdPriority = c.priority; });

        ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
        EXPECT_EQ(ads().lastInterCallLocation, AdCallLocation::LevelEnd);
        EXPECT_EQ(MobileAdsTesting::ShowCount("interstitial") + MaxSdkTesting::ShowCount("interstitial"), 0)
            << "the gap still runs";

        StepSeconds(17.0f);
        ASSERT_TRUE(ads().adsGapOver);
        ads().PlayInterstitialAd(AdCallLocation::LevelComplete);
        EXPECT_EQ(MobileAdsTesting::ShowCount("interstitial"), std::string(c.shownOn) == "admob" ? 1 : 0);
        EXPECT_EQ(MaxSdkTesting::ShowCount("interstitial"), std::string(c.shownOn) == "max" ? 1 : 0);
        if (std::string(c.shownOn).empty()) {
            EXPECT_TRUE(log.Contains(LogType::Log, "Interstitial is not a available"));
        }
    }
}

TEST_F(AdsRules, AClosedInterstitialRestartsTheGapAndSkipsTheAppOpenOfItsReturn) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.interstitialAdPriority = AdSdkType::Admob; });
    StepSeconds(17.0f);
    int dismissed = 0;
    ads().onInterstitialDismiss.Add("test", [&] { ++dismissed; });
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    StepFrames(2);
    EXPECT_TRUE(Application::isPaused()) << "the ad's own screen pauses the game";
    MobileAdsTesting::CloseFullScreenAd();
    StepFrames(2);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(ads().adsGapOver);
    EXPECT_EQ(MobileAdsTesting::ShowCount("appOpen") + MaxSdkTesting::ShowCount("appOpen"), 0)
        << "the return from the interstitial brings no app-open ad";
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    EXPECT_EQ(MobileAdsTesting::ShowCount("interstitial"), 1) << "the new gap holds the next one back";
}

TEST_F(AdsRules, AnInterstitialWhoseShowFailsEndsLikeAClose) {
    for (AdSdkType network : {AdSdkType::Admob, AdSdkType::Applovin}) {
        SCOPED_TRACE(ToString(network));
        ResetEngine();
        MobileAdsTesting::Script().SetFormat("interstitial", {{"showFails", true}});
        MaxSdkTesting::Script().SetFormat("interstitial", {{"showFails", true}});
        BuildAndStart([&](AdsSetting& s, MonetizationObjects&) { s.interstitialAdPriority = network; });
        StepSeconds(17.0f);
        ASSERT_TRUE(ads().adsGapOver);
        int dismissed = 0;
        ads().onInterstitialDismiss.Add("test", [&] { ++dismissed; });
        Time::SetTimeScale(0.0f);
        ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
        StepFrames(3);
        EXPECT_EQ(dismissed, 1) << "the failed show is reported as a close";
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(ads().adsGapOver) << "the gap starts again";
        EXPECT_FALSE(Application::isPaused()) << "a refused ad never left the game";
    }
}

TEST_F(AdsRules, BlockedInterstitialsAreRecordedButNeverShown) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.blockInterstitials = true; });
    StepSeconds(17.0f);
    ads().PlayInterstitialAd(AdCallLocation::SwitchMode);
    EXPECT_EQ(ads().lastInterCallLocation, AdCallLocation::SwitchMode);
    EXPECT_TRUE(log.Contains(LogType::Log, "Interstitial is blocked"));
    EXPECT_EQ(MobileAdsTesting::ShowCount("interstitial") + MaxSdkTesting::ShowCount("interstitial"), 0);
}

TEST_F(AdsRules, AutoplayRunsTheAutomaticSequenceWhenTheGapEnds) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects& o) {
        s.autoplayInterstitial = true;
        o.adsManager->invokeGapBeforeAutoInterstitialPlay = 2.0f;
    });
    int announced = 0;
    ads().beforeAutoInterstitialPlay.Add("test", [&] { ++announced; });
    StepSeconds(16.5f);
    EXPECT_EQ(announced, 1);
    EXPECT_FLOAT_EQ(ads().adGapTimer, -2.0f);
    EXPECT_EQ(MobileAdsTesting::ShowCount("interstitial") + MaxSdkTesting::ShowCount("interstitial"), 0);
    StepSeconds(2.1f);
    EXPECT_EQ(MobileAdsTesting::ShowCount("interstitial") + MaxSdkTesting::ShowCount("interstitial"), 1);
    EXPECT_EQ(ads().lastInterCallLocation, AdCallLocation::Auto);
}

TEST_F(AdsRules, AutoplayWithNothingReadyRestartsTheGapAtOnce) {
    MobileAdsTesting::Script().SetFormat("interstitial", {{"fill", false}});
    MaxSdkTesting::Script().SetFormat("interstitial", {{"fill", false}});
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.autoplayInterstitial = true; });
    int announced = 0;
    ads().beforeAutoInterstitialPlay.Add("test", [&] { ++announced; });
    StepSeconds(16.5f);
    EXPECT_EQ(announced, 0);
    EXPECT_FALSE(ads().adsGapOver);
    EXPECT_GT(ads().adGapTimer, 19.0f);
}

TEST_F(AdsRules, ABannerGivesWayToAnMrecAndComesBackAfterIt) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        s.bannerAdSdkType = AdSdkType::Admob;
        s.mrecAdSdkType = AdSdkType::Admob;
    });
    ASSERT_TRUE(admob()._bannerView) << "loaded as AdMob started";
    EXPECT_FALSE(admob()._bannerView->isVisible()) << "and kept hidden until asked for";
    ads().ShowMrec(AdCallLocation::LoadingScreen);  // no MREC view yet: a hidden load, nothing shows
    EXPECT_FALSE(AdsManager::MrecIsVisible);
    StepSeconds(1.0f);
    EXPECT_FALSE(admob()._mrecView->isVisible());
    ads().ShowBanner(AdCallLocation::Banner);
    ASSERT_TRUE(AdsManager::BannerIsVisible);
    ASSERT_TRUE(admob()._bannerView && admob()._bannerView->isVisible());

    ads().ShowMrec(AdCallLocation::LoadingScreen);
    EXPECT_TRUE(AdsManager::MrecIsVisible);
    EXPECT_TRUE(admob()._mrecView->isVisible());
    EXPECT_FALSE(admob()._bannerView->isVisible()) << "the banner is off while the MREC shows";
    EXPECT_TRUE(AdsManager::BannerIsVisible) << "but it is remembered";

    ads().ShowBanner(AdCallLocation::Banner);
    EXPECT_TRUE(log.Contains(LogType::Log, "Mrec is visible Hiding Banner"));
    EXPECT_FALSE(admob()._bannerView->isVisible());

    AdsManager::BannerIsVisible = true;
    ads().HideMrec();
    EXPECT_FALSE(AdsManager::MrecIsVisible);
    EXPECT_TRUE(admob()._bannerView->isVisible()) << "HideMrec brings the banner back";
    EXPECT_EQ(ads().lastMrecCallLocation, AdCallLocation::LoadingScreen);
}

TEST_F(AdsRules, TheCollapsibleBannerTakesEveryBannerCall) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        s.bannerAdSdkType = AdSdkType::Applovin;
        s.useAdmobCollapsableBanner = true;
    });
    ASSERT_TRUE(admob()._collapsableBannerView) << "requested (and shown) as AdMob started";
    EXPECT_TRUE(AdsManager::BannerIsVisible);
    EXPECT_EQ(sdk::applovin::MaxSdkTesting::AdView("banner", settings().maxBanner), nullptr)
        << "no MAX banner is created at all";
    auto loads = MobileAdsTesting::loads();
    auto it = std::find_if(loads.begin(), loads.end(), [](const auto& l) { return l.extras.count("collapsible"); });
    ASSERT_NE(it, loads.end());
    EXPECT_EQ(it->extras.at("collapsible"), "bottom");
    EXPECT_EQ(it->extras.at("collapsible_request_id").size(), 36u);

    ads().HideBanner();
    EXPECT_FALSE(admob()._collapsableBannerView) << "hiding destroys the collapsible banner";
    ads().ShowBanner(AdCallLocation::Banner);
    EXPECT_TRUE(admob()._collapsableBannerView) << "showing requests a new one";
    StepSeconds(1.0f);
    ads().DestroyBanner();
    EXPECT_FALSE(admob()._collapsableBannerView);
    EXPECT_FALSE(admob()._bannerStatus);
}

TEST_F(AdsRules, EachFormatRecordsWhereItWasLastAskedFor) {
    BuildAndStart();
    ads().ShowBanner(AdCallLocation::Banner);
    ads().ShowMrec(AdCallLocation::LoadingScreen);
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    ads().PlayRewardedAd(AdCallLocation::HoverBoardPowerUp, [](bool) {});
    ads().ShowAppOpen(AdCallLocation::AppUnpause);
    struct Case {
        AdType type;
        std::optional<AdCallLocation> location;
    };
    for (Case c :
         {Case{AdType::Banner, AdCallLocation::Banner}, Case{AdType::Mrec, AdCallLocation::LoadingScreen},
          Case{AdType::Interstitial, AdCallLocation::LevelEnd},
          Case{AdType::Rewarded, AdCallLocation::HoverBoardPowerUp}, Case{AdType::AppOpen, AdCallLocation::AppUnpause},
          Case{AdType::NativeAd, AdCallLocation::None}, Case{AdType::Audio, std::nullopt},
          Case{AdType::CollapsableBanner, std::nullopt}, Case{AdType::Undefined, std::nullopt}}) {
        SCOPED_TRACE(ToString(c.type));
        EXPECT_EQ(ads().GetLastCallLocation(c.type), c.location);
    }
}

TEST_F(AdsRules, AvailabilityAsksAdmobFirstAndRequestsOnlyWhenAsked) {
    MobileAdsTesting::Script().SetFormat("rewarded", {{"fill", false}});
    MaxSdkTesting::Script().SetFormat("rewarded", {{"fill", false}});
    BuildAndStart();
    int admobLoads = MobileAdsTesting::LoadCount("rewarded");
    int maxLoads = MaxSdkTesting::LoadCount("rewarded");
    EXPECT_FALSE(ads().RewardedAdAvailable());
    StepFrames(1);
    EXPECT_EQ(MobileAdsTesting::LoadCount("rewarded"), admobLoads) << "the plain test requests nothing";
    EXPECT_EQ(MaxSdkTesting::LoadCount("rewarded"), maxLoads);
    EXPECT_FALSE(ads().RewardedAdAvailableIfNotDoRequest());
    EXPECT_EQ(MobileAdsTesting::LoadCount("rewarded"), admobLoads + 1);
    EXPECT_EQ(MaxSdkTesting::LoadCount("rewarded"), maxLoads + 1);
}

TEST_F(AdsRules, BlockingAndMovingOperations) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        s.bannerAdSdkType = AdSdkType::Admob;
        s.mrecAdSdkType = AdSdkType::Admob;
    });
    ads().ShowBanner(AdCallLocation::Banner);
    ASSERT_TRUE(AdsManager::BannerIsVisible);
    ads().HideAndBlockBanner();
    EXPECT_TRUE(AdsManager::BlockBanner);
    EXPECT_FALSE(admob()._bannerView->isVisible());
    ads().ShowBanner(AdCallLocation::Banner);
    EXPECT_TRUE(log.Contains(LogType::Log, "Banner is blocked"));
    EXPECT_FALSE(admob()._bannerView->isVisible());

    ads().ShowMrec(AdCallLocation::LoadingScreen);
    StepSeconds(1.0f);
    ASSERT_TRUE(admob()._mrecView);
    ads().RepositionMrec(sdk::admob::AdPosition::BottomLeft);
    EXPECT_TRUE(admob()._mrecView) << "the same place changes nothing";
    ads().RepositionMrec(sdk::admob::AdPosition::Top);
    EXPECT_EQ(settings().admobMrecPos, sdk::admob::AdPosition::Top);
    EXPECT_FALSE(admob()._mrecView) << "destroyed, so the next show creates it at the new place";
    ads().ShowMrec(AdCallLocation::LoadingScreen);
    ASSERT_TRUE(admob()._mrecView);
    EXPECT_EQ(admob()._mrecView->position(), sdk::admob::AdPosition::Top);

    ads().BlockNetwork(AdSdkType::Applovin);
    EXPECT_FALSE(max().isInitialized);
    EXPECT_FALSE(max().HasRewarded(true));
    ads().BlockNetwork(AdSdkType::Admob);
    EXPECT_TRUE(AdsManager::BlockInterstitials);
}

}  // namespace
