// The MAX adapter: its banner only through the controller and only as the banner
// network, the custom MREC point, what it does before the SDK has started, and the log
// of shows and hides that do not fit the state.

#include "tests/monetization/MonetizationFixture.h"

namespace {

using sdk::applovin::MaxSdkTesting;

class MaxAdapter : public MonetizationFixture {
protected:
    // The handlers on each of the SDK's events, in one fixed order.
    static std::vector<int> HandlerCounts() {
        using C = sdk::applovin::MaxSdkCallbacks;
        std::vector<int> out = {C::OnSdkInitializedEvent.Count(), C::Rewarded.OnAdReceivedRewardEvent.Count()};
        for (auto* e : {&C::Banner, &C::MRec})
            for (int n : {e->OnAdLoadedEvent.Count(), e->OnAdLoadFailedEvent.Count(), e->OnAdRevenuePaidEvent.Count()})
                out.push_back(n);
        // Rewarded has a type of its own with one more event, so it is cast to the shared base;
        // the list needs a single pointer type.
        for (C::FullScreenEvents* e : {static_cast<C::FullScreenEvents*>(&C::Rewarded), &C::Interstitial, &C::AppOpen})
            for (int n :
                 {e->OnAdLoadedEvent.Count(), e->OnAdLoadFailedEvent.Count(), e->OnAdDisplayedEvent.Count(),
                  e->OnAdDisplayFailedEvent.Count(), e->OnAdHiddenEvent.Count(), e->OnAdRevenuePaidEvent.Count()})
                out.push_back(n);
        return out;
    }
};

// The SDK's events are static and outlive the adapter: a destroyed adapter takes every
// handler it added with it.
TEST_F(MaxAdapter, ADestroyedAdapterLeavesNoHandlerOnTheSdksEvents) {
    Build();
    // Taken before the SDK has started and used as the base, so handlers that were already there
    // are not blamed on the adapter.
    const std::vector<int> before = HandlerCounts();
    LevelManager::currentPlayerLevel = 5;
    StepSeconds(4.0f);
    ASSERT_TRUE(max().isInitialized);
    const std::vector<int> started = HandlerCounts();
    int added = 0;
    for (size_t i = 0; i < started.size(); ++i)
        added += started[i] - before[i];
    // Guards the final check: if the adapter had added nothing, finding nothing left over would
    // prove nothing.
    ASSERT_GE(added, 10) << "the started adapter listens to the SDK";
    Object::Destroy(max().gameObject());
    StepFrames(1);
    ASSERT_FALSE(objs.applovin);
    // The whole list is compared, not a sum, so one handler too many on one event cannot be offset
    // by one too few on another.
    EXPECT_EQ(HandlerCounts(), before);
}

TEST_F(MaxAdapter, ABannerLoadShowsNothingUnlessMaxIsTheBannerNetwork) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        // Showing on load is switched on, so only the choice of AdMob as banner network can keep
        // the MAX banner hidden.
        s.bannerAdSdkType = AdSdkType::Admob;
        s.showBannerOnLoad = true;
    });
    const auto* view = MaxSdkTesting::AdView("banner", settings().maxBanner);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->loaded);
    // Stands for an AdMob banner on screen; the flag belongs to the controller's class and is
    // shared by both networks.
    AdsManager::BannerIsVisible = true;
    MaxSdkTesting::RefreshAdView("banner", settings().maxBanner);
    StepSeconds(1.0f);
    EXPECT_FALSE(MaxSdkTesting::AdView("banner", settings().maxBanner)->visible)
        << "the AdMob banner's game must not get a second banner from MAX";
    EXPECT_FALSE(max()._bannerStatus);
}

TEST_F(MaxAdapter, AsTheBannerNetworkALoadGoesThroughTheController) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        s.bannerAdSdkType = AdSdkType::Applovin;
        s.mrecAdSdkType = AdSdkType::Applovin;
    });
    // The banner is up before the refresh below, so the reload meets a state in which showing it
    // again makes no sense.
    ads().ShowBanner(AdCallLocation::Banner);
    ASSERT_TRUE(MaxSdkTesting::AdView("banner", settings().maxBanner)->visible);
    EXPECT_EQ(max()._lastBannerLoadedNetwork, "VelkaroTestNetwork");

    MaxSdkTesting::RefreshAdView("banner", settings().maxBanner);
    StepSeconds(1.0f);
    // The line is the trace of the route taken: the load asked for a show, and the adapter turned
    // it down because the banner was already up.
    EXPECT_TRUE(log.Contains(LogType::Error, "Banner is already visible, still trying to show it"));

    // While an MREC is on screen, the controller keeps a reloaded banner off.
    ads().ShowMrec(AdCallLocation::LoadingScreen);
    ASSERT_TRUE(AdsManager::MrecIsVisible);
    EXPECT_FALSE(MaxSdkTesting::AdView("banner", settings().maxBanner)->visible);
    // Another load arrives while the MREC is up. Taking the direct way to the SDK would put the
    // banner over it.
    MaxSdkTesting::RefreshAdView("banner", settings().maxBanner);
    StepSeconds(1.0f);
    EXPECT_FALSE(MaxSdkTesting::AdView("banner", settings().maxBanner)->visible);
    // Hiding the MREC brings the banner back without a new ShowBanner call.
    ads().HideMrec();
    EXPECT_TRUE(MaxSdkTesting::AdView("banner", settings().maxBanner)->visible);
}

TEST_F(MaxAdapter, ShowsAndHidesThatDoNotFitTheStateOnlyLog) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.bannerAdSdkType = AdSdkType::Applovin; });
    max().HideBanner();
    EXPECT_TRUE(log.Contains(LogType::Error, "Banner is not visible, still trying to Hide it"));
    max().DestroyBanner();
    EXPECT_TRUE(log.Contains(LogType::Error, "Banner is not visible, still trying to Destroy it"));
    max().DestroyMrec();
    EXPECT_TRUE(log.Contains(LogType::Error, "MREC is not visible, still trying to Destroy it"));
    // Counted afresh because the calls above have logged errors. The MREC's hide is silent where
    // the banner's is not.
    int errors = log.Count(LogType::Error);
    max().HideMrec();
    EXPECT_EQ(log.Count(LogType::Error), errors) << "hiding a hidden MREC does nothing";
    max().ShowBanner();
    max().DestroyBanner();
    EXPECT_TRUE(MaxSdkTesting::AdView("banner", settings().maxBanner)->destroyed);
    // After a destroy the flag still says visible, so it cannot be read as proof that a banner
    // exists.
    EXPECT_TRUE(AdsManager::BannerIsVisible) << "destroying leaves the banner flag";
}

TEST_F(MaxAdapter, TheCustomMrecPoint) {
    struct Case {
        float pY;
        // Height is pY * 960 plus pY * 250 plus a share of a. The share is -1 at 0, 0 at 0.5 and 1
        // at 1, and stays 1 at 1.5, so that row gives 1440 + 375 + 60 = 1875: the first two terms
        // keep growing while the last stops.
        float expectedY;  // for W 1080, H 1920, safe 1800, density 2
    };
    // a = 2 * 120 * 0.25 = 60
    for (Case c : {Case{1.0f, 1920.0f / 2 + 250 + 60}, Case{0.0f, -60.0f}, Case{1.5f, 1.5f * 960 + 375 + 60},
                   Case{0.5f, 480 + 125 + 0}}) {
        SCOPED_TRACE(c.pY);
        float x = 0, y = 0;
        AdNetworkAppLovin::CustomMrecPoint(0.5f, c.pY, 1080, 1920, 1800, 2.0f, x, y);
        // Across, half of 540 is 270, less 75 gives 195, whatever the height.
        EXPECT_FLOAT_EQ(x, 1080.0f / 4 - 75);
        EXPECT_FLOAT_EQ(y, c.expectedY);
    }

    // Screen, safe area and density are set before the start because the point is worked out when
    // the MREC is created. The numbers repeat the table's: 1920 - 1800 leaves 120, split as 60
    // above and 60 below.
    Screen::SetSize(1080, 1920);
    Screen::SetSafeArea(Rect(0, 60, 1080, 1800));
    MaxSdkTesting::SetScreenDensity(2.0f);
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.useCustomApplovinMrecPos = true; });
    const auto* mrec = MaxSdkTesting::AdView("mrec", settings().maxMrecId);
    ASSERT_NE(mrec, nullptr);
    EXPECT_TRUE(mrec->customPoint);
    EXPECT_FLOAT_EQ(mrec->x, 195.0f);
    // Equal to the table's first row, 960 + 250 + 60.
    EXPECT_FLOAT_EQ(mrec->y, 1270.0f);
}

TEST_F(MaxAdapter, BeforeTheStartEverythingLogsOrAnswersFalse) {
    MaxSdkTesting::SetInitializationLatency(100.0);
    BuildAndStart();
    EXPECT_FALSE(max().isInitialized);
    // True invites a request, yet none may be made: the load list below stays empty.
    EXPECT_FALSE(max().HasInterstitial(true));
    EXPECT_FALSE(max().HasRewarded(true));
    EXPECT_EQ(MaxSdkTesting::loads().size(), 0u);
    max().ShowBanner();
    max().ShowMrec();
    EXPECT_EQ(log.Count(LogType::Log, "Applovin : Not initialized"), 2);
    max().ShowAppOpen();
    max().LoadAppOpen();
    // This text differs from the one above only in its capital letter. The count is sensitive to
    // case, so the two earlier lines are not included.
    EXPECT_EQ(log.Count(LogType::Log, "Applovin : Not Initialized"), 2);
    max().InitializeBanner();
    EXPECT_TRUE(log.Contains(LogType::Log, "Applovin: Not Initialized in Banner Request"));
}

TEST_F(MaxAdapter, StartsWithTheKeyAndTheTestDevicesAndLoadsEveryFormat) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        // Both settings are made before the start, since the adapter hands the device list to the
        // SDK as it starts.
        s.testAds = true;
        s.maxTestGoogleAdvIds = {"test-device-a"};
    });
    EXPECT_TRUE(MaxSdkTesting::sdkKeySet());
    EXPECT_EQ(MaxSdkTesting::testDevices(), std::vector<std::string>{"test-device-a"});
    for (const char* format : {"banner", "mrec", "appOpen", "rewarded", "interstitial"}) {
        SCOPED_TRACE(format);
        // Exactly one load for each format: a second would mean two places in the start ask for
        // the same ad.
        EXPECT_EQ(MaxSdkTesting::LoadCount(format), 1);
    }
    EXPECT_EQ(max()._interstitialID, settings().maxInterstitial);
    EXPECT_EQ(MaxSdkTesting::AdView("banner", settings().maxBanner)->width, 320.0f);
}

TEST_F(MaxAdapter, AClosedInterstitialIsReloaded) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.interstitialAdPriority = AdSdkType::Applovin; });
    StepSeconds(17.0f);
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    ASSERT_EQ(MaxSdkTesting::ShowCount("interstitial"), 1);
    // The ad on screen is used up, so nothing is ready. Asking with false keeps the question from
    // starting the reload that the test wants to see happen by itself.
    EXPECT_FALSE(max().HasInterstitial(false));
    StepSeconds(6.0f);
    // One load from the start and one after the closing, for which the 6 s leave enough time.
    EXPECT_EQ(MaxSdkTesting::LoadCount("interstitial"), 2);
    EXPECT_TRUE(max().HasInterstitial(false));
}

}  // namespace
