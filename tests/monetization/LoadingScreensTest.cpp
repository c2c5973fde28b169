// The package's loading screens: the bar's pace, the fast fill, which loads end at once,
// the end events, the MREC shown while loading, and the app-open ad over the splash.

#include "tests/monetization/MonetizationFixture.h"

#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "monetization/AdsManagement/SplashScreenManager.h"

namespace {

using sdk::admob::MobileAdsTesting;
using sdk::applovin::MaxSdkTesting;
using vm::AdsManagement::MrecLoadingScreen;
using vm::AdsManagement::SplashScreenManager;

// Runs the splash screen and the MREC loading screen on the virtual clock and measures when each
// one ends. Make builds a screen with its fill bar under a shared canvas, and RunToEnd steps
// frames until the screen has removed itself. Whether a load counts as the launch depends on how
// much time has passed, so the tests either build at once or let some seconds go by first. The bar
// starts at this x position and slides towards 0 as it fills.
constexpr float kFillStartX = -800.0f;

class LoadingScreens : public MonetizationFixture {
protected:
    // A screen in front of nothing yet: a later sibling shows whether it moves to the front.
    template <class Screen>
    Screen* Make(const std::function<void(Screen&)>& tweak = {}) {
        // The scope stays open until the function returns, so the fill bar, the flags and the
        // listeners from tweak are in place before the screen wakes.
        BuildScope scope;
        if (!canvas) {
            canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
        }
        GameObject* go = GameObject::CreateUI("LoadingScreen", canvas->transform());
        auto* screen = go->AddComponent<Screen>();
        fill = static_cast<RectTransform*>(GameObject::CreateUI("Fill", go->transform())->transform());
        fill->SetAnchoredPosition({kFillStartX, 0});
        screen->loadingFillRT = fill;
        GameObject::CreateUI("Menu", canvas->transform());
        if (tweak) tweak(*screen);
        return screen;
    }

    // Steps until the screen is gone; the seconds it took.
    template <class Screen>
    float RunToEnd(Ref<Screen> live, float limit = 10.0f) {
        // The Ref turns false once the screen is destroyed, which a raw pointer could not show.
        // The limit ends the loop for a screen that never goes away, and the long time returned
        // then fails the caller's check.
        float start = Time::time();
        while (live && Time::time() - start < limit)
            StepFrames(1);
        return Time::time() - start;
    }

    // The network shows an MREC at the request after the one that loaded it.
    void LoadAnMrec() {
        ads().ShowMrec(AdCallLocation::None);
        StepSeconds(1.0f);
        ads().HideMrec();
        ASSERT_FALSE(AdsManager::MrecIsVisible);
        // Forgets this preparation's own request, so a location seen later can only come from the
        // screen under test.
        ads().lastMrecCallLocation = AdCallLocation::None;
    }

    GameObject* canvas = nullptr;
    RectTransform* fill = nullptr;
};

TEST_F(LoadingScreens, TheSplashOfALaunchRunsItsBarAndEnds) {
    int ends = 0;
    SplashScreenManager* splash =
        Make<SplashScreenManager>([&](SplashScreenManager& s) { s.onSplashScreenEnded.Add("t", [&] { ++ends; }); });
    EXPECT_TRUE(SplashScreenManager::isLoading);
    EXPECT_EQ(SplashScreenManager::_instance.Get(), splash);
    EXPECT_TRUE(splash->firstTimeLoad());
    StepFrames(1);
    EXPECT_EQ(splash->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1) << "in front";

    // 2.45 s to the slow-down fill at twice the pace, 4.2 s more at half.
    StepSeconds(2.44f);
    EXPECT_NEAR(splash->lastFill(), 0.7f, 0.01f);
    // At 0.7 full the bar still has 0.3 of its way to go: -800 * 0.3 = -240. The tolerance of 8 is
    // one hundredth of the full distance, matching the 0.01 allowed for the fill.
    EXPECT_NEAR(fill->anchoredPosition().x, kFillStartX * 0.3f, 8.0f);
    // 2.46 s is the single frame of 0.02 s plus the 2.44 s already stepped; the expected total is
    // 2.45 + 4.2 = 6.65 s.
    float total = 2.46f + RunToEnd(Ref<SplashScreenManager>(splash));
    EXPECT_NEAR(total, 6.65f, 0.05f);
    EXPECT_FALSE(SplashScreenManager::isLoading);
    EXPECT_FALSE(SplashScreenManager::_instance);
    EXPECT_EQ(ends, 1);
}

TEST_F(LoadingScreens, ASplashMadeAfterTheLaunchEndsOnItsFirstFrame) {
    for (bool invokeOnSceneLoad : {false, true}) {
        SCOPED_TRACE(invokeOnSceneLoad ? "event on scene loads" : "no event on scene loads");
        ResetEngine();
        // The reset destroyed the old canvas, so the pointer must be cleared or Make would attach
        // the new screen to an object that is gone.
        canvas = nullptr;
        // Moves the clock past the launch before the screen exists, which is what makes
        // firstTimeLoad() false.
        StepSeconds(3.0f);
        int ends = 0;
        SplashScreenManager* splash = Make<SplashScreenManager>([&](SplashScreenManager& s) {
            s.invokeSplashScreenEndedOnSceneLoad = invokeOnSceneLoad;
            s.onSplashScreenEnded.Add("t", [&] { ++ends; });
        });
        EXPECT_FALSE(splash->firstTimeLoad());
        Ref<SplashScreenManager> live = splash;
        StepFrames(1);
        EXPECT_FALSE(SplashScreenManager::isLoading);
        EXPECT_FALSE(live) << "it removes itself";
        EXPECT_EQ(ends, invokeOnSceneLoad ? 1 : 0);
    }
}

TEST_F(LoadingScreens, AFastFillHurriesTheBarUntilItIsNearlyFull) {
    struct Case {
        float askAt;  // seconds after the start
        float endsFrom, endsBy;
    };
    // Asked at 1 s (fill 0.29): to 0.7 at 2 x 15 pace (0.1 s), to 0.925 at 0.5 x 15 (0.21 s),
    // then at the slow pace (1.05 s, less what the last fast step overshot).
    // Asked at 6 s the fill is past 0.93 and nothing changes.
    for (Case c : {Case{1.0f, 2.0f, 2.4f}, Case{6.0f, 6.6f, 6.7f}}) {
        SCOPED_TRACE(testing::Message() << "asked at " << c.askAt);
        ResetEngine();
        canvas = nullptr;
        SplashScreenManager* splash = Make<SplashScreenManager>();
        StepFrames(1);
        // One frame of 0.02 s has already run, so the request comes at askAt on the clock.
        StepSeconds(c.askAt - 0.02f);
        SplashScreenManager::FillImmediately();
        EXPECT_TRUE(splash->_fillImmediately);
        // Asked at 1 s, the stages add up to about 1 + 0.1 + 0.21 + 1.05 = 2.36 s, or less with
        // the overshoot. Asked at 6 s, the usual 6.65 s remains.
        float total = c.askAt + RunToEnd(Ref<SplashScreenManager>(splash));
        EXPECT_GE(total, c.endsFrom);
        EXPECT_LE(total, c.endsBy);
    }
    log.Clear();
    // The last splash has ended, so there is no instance to hurry and the call only logs an error.
    SplashScreenManager::FillImmediately();
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Splash Screen Instance was not found"));
}

TEST_F(LoadingScreens, TheFirstAppOpenAdHurriesTheSplash) {
    PlayerPrefs::SetInt("ShowAppOpenAfterwards", 1);
    // The splash is made before the ads start, so that it exists when the app-open ad asks for the
    // fast fill.
    Ref<SplashScreenManager> splash = Make<SplashScreenManager>();
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) {
        s.showAppOpenOnLoad = true;
        s.appOpenSdkType = AdSdkType::Admob;
    });
    EXPECT_EQ(MobileAdsTesting::ShowCount("appOpen"), 1);
    EXPECT_EQ(ads().lastAppOpenCallLocation, AdCallLocation::LoadingScreen);
    EXPECT_FALSE(log.Contains(LogType::Error, "Splash Screen Instance was not found"));
    // The start above took four seconds with the splash already running. An unhurried bar would
    // end at 6.65 s, so a total under 6 s proves the fast fill.
    float total = 4.0f + RunToEnd(splash);
    EXPECT_LT(total, 6.0f) << "the bar hurried after the ad";
    EXPECT_FALSE(SplashScreenManager::isLoading);
}

TEST_F(LoadingScreens, TheMrecScreenOnTheLaunchEndsAtOnceWithoutAnAd) {
    for (bool invokeFirstTime : {false, true}) {
        SCOPED_TRACE(invokeFirstTime ? "event the first time" : "no event the first time");
        ResetEngine();
        canvas = nullptr;
        // Build steps no time, so the screen made next still belongs to the launch.
        Build([](AdsSetting& s, MonetizationObjects&) { s.mrecAdSdkType = AdSdkType::Admob; });
        LevelManager::currentPlayerLevel = 5;  // past the introduction level: only the launch holds the ad back
        int ends = 0;
        MrecLoadingScreen* screen = Make<MrecLoadingScreen>([&](MrecLoadingScreen& s) {
            s.showMrec = true;
            s.invokeScreenEndFirstTime = invokeFirstTime;
            s.onLoadingScreenEnded.Add("t", [&] { ++ends; });
        });
        EXPECT_TRUE(screen->firstTimeLoad());
        Ref<MrecLoadingScreen> live = screen;
        StepFrames(1);
        EXPECT_FALSE(live);
        EXPECT_FALSE(MrecLoadingScreen::isLoading);
        EXPECT_EQ(ends, invokeFirstTime ? 1 : 0);
        EXPECT_EQ(ads().lastMrecCallLocation, AdCallLocation::None) << "no MREC was asked for";
    }
}

TEST_F(LoadingScreens, TheMrecScreenOfALaterLoadShowsTheAdWhileItsBarRuns) {
    // The four seconds of the start make this a later load, the case in which the screen may ask
    // for an ad.
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.mrecAdSdkType = AdSdkType::Admob; });
    LoadAnMrec();
    int ends = 0;
    MrecLoadingScreen* screen = Make<MrecLoadingScreen>([&](MrecLoadingScreen& s) {
        s.showMrec = true;
        s.onLoadingScreenEnded.Add("t", [&] { ++ends; });
    });
    EXPECT_FALSE(screen->firstTimeLoad());
    EXPECT_TRUE(MrecLoadingScreen::isLoading);
    StepFrames(1);
    EXPECT_EQ(screen->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
    EXPECT_TRUE(screen->mrecShown());
    EXPECT_TRUE(AdsManager::MrecIsVisible);
    EXPECT_EQ(ads().lastMrecCallLocation, AdCallLocation::LoadingScreen);
    // Adds the one frame already stepped. The ad does not change the bar's pace: the total is the
    // same 6.65 s as for the splash.
    float total = 0.02f + RunToEnd(Ref<MrecLoadingScreen>(screen));
    EXPECT_NEAR(total, 6.65f, 0.05f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(AdsManager::MrecIsVisible) << "hidden at the end";
    EXPECT_FALSE(MrecLoadingScreen::isLoading);

    // Without showMrec nothing is asked for.
    ads().lastMrecCallLocation = AdCallLocation::None;
    MrecLoadingScreen* plain = Make<MrecLoadingScreen>();
    StepFrames(1);
    EXPECT_FALSE(plain->mrecShown());
    EXPECT_EQ(ads().lastMrecCallLocation, AdCallLocation::None);
}

TEST_F(LoadingScreens, AScreenGoneWithItsSceneLeavesNothingLoading) {
    BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.mrecAdSdkType = AdSdkType::Admob; });
    LoadAnMrec();
    MrecLoadingScreen* screen = Make<MrecLoadingScreen>([](MrecLoadingScreen& s) { s.showMrec = true; });
    StepFrames(1);
    ASSERT_TRUE(AdsManager::MrecIsVisible);
    // The screen is destroyed in the middle of its run, so the loading flag and the visible MREC
    // must be cleared by its removal and not by the bar reaching its end.
    Object::Destroy(screen->gameObject());
    StepFrames(1);
    EXPECT_FALSE(MrecLoadingScreen::isLoading);
    EXPECT_FALSE(AdsManager::MrecIsVisible);
}

}  // namespace
