// The AdMob adapter: the unit-list walk on load failures, sample units with test ads,
// readiness with and without a request, app-open retries, and the thread its callbacks
// run on.

#include "tests/monetization/MonetizationFixture.h"

#include <thread>

#include "monetization/VT_Extensions.h"
#include "sdk/admob/SampleAdUnits.h"
#include "sdk/common/SdkThread.h"

namespace {

using sdk::admob::MobileAdsTesting;

class AdmobAdapter : public MonetizationFixture {
protected:
    // The memory size must be set before the start, when the choice of networks is made; a tweak
    // can still change the settings.
    void StartAdmobOnly(const Tweak& tweak = {}) {
        SystemInfo::SetSystemMemorySize(1024);  // MAX stays off: every format is AdMob's
        BuildAndStart(tweak);
    }
};

TEST_F(AdmobAdapter, LoadFailuresWalkEachFormatsUnitList) {
    struct Case {
        const char* format;
        // A pointer to the settings member, so one loop body can fill whichever format's list the
        // row names.
        std::vector<std::string> AdsSetting::*list;
    };
    for (Case c : {Case{"banner", &AdsSetting::bannerIds}, Case{"interstitial", &AdsSetting::interstitialIds},
                   Case{"rewarded", &AdsSetting::rewardedIds}}) {
        SCOPED_TRACE(c.format);
        ResetEngine();
        // Set after the reset and before the start, so the very first load already fails.
        MobileAdsTesting::Script().SetFormat(c.format, {{"fill", false}});
        StartAdmobOnly([&](AdsSetting& s, MonetizationObjects&) { s.*c.list = {"unit-a", "unit-b", "unit-c"}; });
        EXPECT_EQ(MobileAdsTesting::LoadedUnits(c.format), (std::vector<std::string>{"unit-a", "unit-b", "unit-c"}))
            << "each unit once, in list order, then nothing more until the next trigger";
    }
    // The loop ends with the rewarded row, so this looks at the adapter after its rewarded list
    // ran out: nothing is held, and the index is back at 0 for the next trigger.
    EXPECT_FALSE(admob()._rewardedAd);
    EXPECT_EQ(admob()._rewardIndex, 0);
}

TEST_F(AdmobAdapter, ABannerWhoseUnitsAllFailIsDestroyedAndStartsOverAtTheNextShow) {
    MobileAdsTesting::Script().SetFormat("banner", {{"fill", false}});
    StartAdmobOnly([](AdsSetting& s, MonetizationObjects&) {
        s.bannerIds = {"unit-a", "unit-b", "unit-c"};
        s.bannerAdSdkType = AdSdkType::Admob;
    });
    EXPECT_EQ(MobileAdsTesting::LoadCount("banner"), 3);
    EXPECT_FALSE(admob()._bannerView);
    EXPECT_EQ(admob()._bannerIndex, 0);
    // A setting for one unit outranks the setting for its format, so only unit-b now fills.
    MobileAdsTesting::Script().SetUnit("unit-b", {{"fill", true}});
    // With no view left, this show starts a new walk: unit-a fails again and unit-b fills, which
    // makes five loads in all.
    ads().ShowBanner(AdCallLocation::Banner);
    StepSeconds(2.0f);
    EXPECT_EQ(MobileAdsTesting::LoadedUnits("banner"),
              (std::vector<std::string>{"unit-a", "unit-b", "unit-c", "unit-a", "unit-b"}));
    ASSERT_TRUE(admob()._bannerView);
    EXPECT_FALSE(admob()._bannerView->isVisible()) << "a banner loaded by ShowBanner stays hidden";
    // Showing takes two calls here: the first finds no view and only loads one, the second finds
    // it and makes it visible.
    ads().ShowBanner(AdCallLocation::Banner);
    EXPECT_TRUE(admob()._bannerView->isVisible());
}

TEST_F(AdmobAdapter, TestAdsUseTheSampleUnitsTheMrecTheBannersOne) {
    StartAdmobOnly([](AdsSetting& s, MonetizationObjects&) {
        s.testAds = true;
        s.mrecAdSdkType = AdSdkType::Admob;
    });
    // The MREC is asked for explicitly; the other formats checked below have been requested by the
    // start.
    ads().ShowMrec(AdCallLocation::LoadingScreen);
    StepFrames(1);
    EXPECT_EQ(MobileAdsTesting::LoadedUnits("mrec"), std::vector<std::string>{sdk::admob::SampleAdUnits::Banner});
    EXPECT_EQ(MobileAdsTesting::LoadedUnits("banner"), std::vector<std::string>{sdk::admob::SampleAdUnits::Banner});
    EXPECT_EQ(MobileAdsTesting::LoadedUnits("interstitial"),
              std::vector<std::string>{sdk::admob::SampleAdUnits::Interstitial});
    EXPECT_EQ(MobileAdsTesting::LoadedUnits("rewarded"), std::vector<std::string>{sdk::admob::SampleAdUnits::Rewarded});
    EXPECT_EQ(MobileAdsTesting::LoadedUnits("appOpen"), std::vector<std::string>{sdk::admob::SampleAdUnits::AppOpen});
    // Formats without a sample unit give no value at all, not an empty string.
    EXPECT_FALSE(vm::VT_Extensions::GetAdmobTestID(AdType::Audio));
    EXPECT_FALSE(vm::VT_Extensions::GetAdmobTestID(AdType::CollapsableBanner));
}

TEST(AdmobSampleUnits, EachFormatHasThePublishedSampleUnit) {
    // The units are written out instead of taken from SampleAdUnits, so a mistyped constant there
    // is caught here. Mrec repeats the banner's unit.
    const std::pair<AdType, std::optional<std::string>> cases[] = {
        {AdType::Banner, "ca-app-pub-3940256099942544/6300978111"},
        {AdType::Mrec, "ca-app-pub-3940256099942544/6300978111"},
        {AdType::Interstitial, "ca-app-pub-3940256099942544/1033173712"},
        {AdType::Rewarded, "ca-app-pub-3940256099942544/5224354917"},
        {AdType::AppOpen, "ca-app-pub-3940256099942544/3419835294"},
        {AdType::NativeAd, "ca-app-pub-3940256099942544/2247696110"},
        {AdType::Audio, std::nullopt},
        {AdType::CollapsableBanner, std::nullopt},
        {AdType::Undefined, std::nullopt},
    };
    for (const auto& [type, unit] : cases)
        EXPECT_EQ(vm::VT_Extensions::GetAdmobTestID(type), unit) << ToString(type);
}

TEST_F(AdmobAdapter, AnEmptyUnitRequestsNothing) {
    StartAdmobOnly([](AdsSetting& s, MonetizationObjects&) {
        // Two forms of having no unit: an empty list, and a list whose only entry is empty.
        // Neither may reach the SDK, and the first must not be indexed.
        s.interstitialIds = {};
        s.rewardedIds = {""};
    });
    EXPECT_EQ(MobileAdsTesting::LoadCount("interstitial"), 0);
    EXPECT_EQ(MobileAdsTesting::LoadCount("rewarded"), 0);
    EXPECT_FALSE(admob().HasInterstitial(true));
}

TEST_F(AdmobAdapter, ReadinessRequestsOnlyWhenAskedAndLoadsNeverOverlap) {
    // Without fill the start ends with no ad held and no load under way, which gives the count
    // below a steady base.
    MobileAdsTesting::Script().SetFormat("interstitial", {{"fill", false}});
    StartAdmobOnly([](AdsSetting& s, MonetizationObjects&) { s.interstitialIds = {"unit-a"}; });
    int loads = MobileAdsTesting::LoadCount("interstitial");
    // The argument says whether a missing ad may be requested. With false the question has no side
    // effect.
    EXPECT_FALSE(admob().HasInterstitial(false));
    EXPECT_EQ(MobileAdsTesting::LoadCount("interstitial"), loads);
    MobileAdsTesting::Script().SetFormat("interstitial", {{"fill", true}});
    // Asking with true starts a load but still answers false, as the ad arrives only later.
    EXPECT_FALSE(admob().HasInterstitial(true));
    EXPECT_FALSE(admob().HasInterstitial(true)) << "a second ask while loading";
    EXPECT_EQ(MobileAdsTesting::LoadCount("interstitial"), loads + 1) << "one load at a time";
    StepSeconds(1.0f);
    EXPECT_TRUE(admob().HasInterstitial(false));
    // With an ad held, even true requests nothing, so the count stays at one above the base.
    EXPECT_TRUE(admob().HasInterstitial(true));
    EXPECT_EQ(MobileAdsTesting::LoadCount("interstitial"), loads + 1);
}

TEST_F(AdmobAdapter, BeforeTheStartNothingIsReadyAndNothingShows) {
    // The start would take 100 s and only 2 s pass. Asking with true would normally request an ad,
    // so the empty load list shows that the adapter refuses by itself.
    MobileAdsTesting::SetInitializationLatency(100.0);
    Build();
    StepSeconds(2.0f);
    EXPECT_FALSE(admob().isInitialized);
    EXPECT_FALSE(admob().HasInterstitial(true));
    EXPECT_FALSE(admob().HasRewarded(true));
    EXPECT_EQ(MobileAdsTesting::loads().size(), 0u);
    admob().ShowBanner();
    EXPECT_TRUE(log.Contains(LogType::Log, "Admob: Not Initialized"));
    admob().ShowAppOpen();
    EXPECT_TRUE(log.Contains(LogType::Log, "Admob: Either Not Initialized or Already Showing App open"));
}

TEST_F(AdmobAdapter, AppOpenRetriesTenTimesCyclingTheList) {
    MobileAdsTesting::Script().SetFormat("appOpen", {{"fill", false}, {"loadLatency", 0.1}});
    StartAdmobOnly([](AdsSetting& s, MonetizationObjects&) { s.appOpenIds = {"unit-a", "unit-b", "unit-c"}; });
    std::vector<std::string> expected;
    // The index wraps at the end of the list: eleven loads run a, b, c three times and then a, b.
    for (int i = 0; i < 11; ++i)
        expected.push_back(std::string("unit-") + static_cast<char>('a' + i % 3));
    EXPECT_EQ(MobileAdsTesting::LoadedUnits("appOpen"), expected) << "the first load and ten retries";
    EXPECT_TRUE(log.Contains(LogType::Log, "Admob: App open Not Loaded"));
    EXPECT_TRUE(log.Contains(LogType::Log, "App open error is No fill."));
    EXPECT_TRUE(log.Contains(LogType::Log, "Loading Next App open : Index: 1"));

    admob().ShowAppOpen();
    EXPECT_TRUE(log.Contains(LogType::Log, "Admob: App open was null"));
    // A full new run takes eleven loads of about 0.1 s, which fits in 2 s and doubles the count to
    // 22.
    StepSeconds(2.0f);
    EXPECT_EQ(MobileAdsTesting::LoadCount("appOpen"), 22) << "a show with nothing held starts over";
}

TEST_F(AdmobAdapter, AClosedRewardedAdRequestsTheNextAtTheFirstUnit) {
    // Only the first request for unit-a fails, so the ad that gets shown comes from unit-b.
    MobileAdsTesting::Script().QueueFills("unit-a", {false});
    StartAdmobOnly([](AdsSetting& s, MonetizationObjects&) {
        s.rewardedIds = {"unit-a", "unit-b"};
        s.rewardedAdPriority = AdSdkType::Admob;
    });
    ASSERT_EQ(MobileAdsTesting::LoadedUnits("rewarded"), (std::vector<std::string>{"unit-a", "unit-b"}));
    ads().PlayRewardedAd(AdCallLocation::CashMultiplier, [](bool) {});
    // Covers the showing, the closing and the load that follows. That load goes to unit-a, not to
    // unit-b which filled last.
    StepSeconds(6.0f);
    EXPECT_EQ(MobileAdsTesting::LoadedUnits("rewarded"), (std::vector<std::string>{"unit-a", "unit-b", "unit-a"}));
}

TEST_F(AdmobAdapter, HidingOrDestroyingViewsThatDoNotExistStillSetsTheFlags) {
    MobileAdsTesting::Script().SetFormat("banner", {{"fill", false}});
    StartAdmobOnly([](AdsSetting& s, MonetizationObjects&) { s.bannerIds = {"unit-a"}; });
    ASSERT_FALSE(admob()._bannerView);
    ASSERT_FALSE(admob()._mrecView);
    // The flags are set by hand, since no view exists that could have set them; otherwise the
    // checks below would pass without any of the calls doing anything.
    AdsManager::BannerIsVisible = true;
    AdsManager::MrecIsVisible = true;
    admob()._bannerStatus = true;
    admob().HideBanner();
    admob().HideMrec();
    admob().DestroyMrec();
    admob().DestroyBanner();
    admob().DestroyCollapibleBanner();
    EXPECT_FALSE(AdsManager::BannerIsVisible);
    EXPECT_FALSE(AdsManager::MrecIsVisible);
    EXPECT_FALSE(admob()._bannerStatus);
    EXPECT_EQ(log.Count(LogType::Error, "NullReference"), 0);
}

// Runs work as the SDK's own thread would raise an event.
TEST_F(AdmobAdapter, CallbacksRaisedOnTheSdkThreadRunOnTheMainThreadNextFrame) {
    StartAdmobOnly([](AdsSetting& s, MonetizationObjects&) { s.interstitialAdPriority = AdSdkType::Admob; });
    StepSeconds(17.0f);
    bool dismissedOnMain = false;
    int dismissedAtFrame = 0;
    // This listens to the controller, at the end of the path from the SDK through the adapter. The
    // frame number stays 0 until it has run.
    ads().onInterstitialDismiss.Add("test", [&] {
        dismissedOnMain = MainThread::IsMainThread();
        dismissedAtFrame = Time::frameCount();
    });
    bool raisedOffMain = false;
    ASSERT_TRUE(admob()._interstitialAd);
    // Added straight to the SDK's ad, so it runs on whatever thread raises the event and gives the
    // contrast to the controller's handler.
    admob()._interstitialAd->OnAdFullScreenContentClosed.Add(
        "probe", [&] { raisedOffMain = !MainThread::IsMainThread() && sdk::SdkThread::IsSdkThread(); });
    ads().PlayInterstitialAd(AdCallLocation::LevelEnd);
    StepFrames(2);
    int closedAtFrame = Time::frameCount();
    MobileAdsTesting::CloseFullScreenAd();
    // The plain flag is read without a lock, which relies on CloseFullScreenAd returning only once
    // the handlers on the other thread have run.
    EXPECT_TRUE(raisedOffMain) << "the SDK raises its events on its own thread";
    EXPECT_EQ(dismissedAtFrame, 0) << "nothing of the game ran on that thread";
    StepFrames(1);
    EXPECT_TRUE(dismissedOnMain);
    // Exactly one frame later: the work waits in line for the main thread and is neither run at
    // once nor delayed further.
    EXPECT_EQ(dismissedAtFrame, closedAtFrame + 1);
}

TEST_F(AdmobAdapter, AnAdapterGoneBeforeItsCallbackArrivesIsLeftAlone) {
    MobileAdsTesting::Script().SetFormat("interstitial", {{"loadLatency", 2.0}});
    StartAdmobOnly();
    // Makes sure a load is under way. With 2 s of latency its answer comes after the object is
    // destroyed and within the 3 s stepped below.
    admob().HasInterstitial(true);
    Object::Destroy(objs.adsManager->gameObject());
    StepSeconds(3.0f);
    // The adapter goes with the controller's object, and the fixture's handle then reads as empty.
    EXPECT_FALSE(objs.admob);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
