/*
 * Builds a minimal HUD scene and steps engine time to check the splash, the wallet text, the
 * return to the race and the offline panel. The saved wallet, the panel's switch and the starting
 * reachability are set before OpenHud where a test depends on them. Time moves only through the
 * step calls, so the waits are sized around the two-second splash and the check interval set in
 * OpenHud.
 */
#include "park/UI/HI_UIManager.h"

#include <gtest/gtest.h>

#include "foundation/AddOns/Prefs.h"
#include "park/Data/DataManager.h"
#include "race/UI/SimplePanelManager.h"
#include "tests/monetization/MonetizationFixture.h"
#include "tests/park/Data/ParkDataFixture.h"

namespace {
class ParkHud : public MonetizationFixture {
protected:
    void OpenHud() {
        // The race scene holds nothing but this counter, so a load shows up as raceBuilds rising
        // by one.
        SceneManager::RegisterScene(0, "Race", [this] { ++raceBuilds; });
        {
            BuildScope scope;
            GameObject* canvas = GameObject::CreateUI("HI_Canvas");
            hud = canvas->AddComponent<HI_UIManager>();
            hud->cashCountText = GameObject::CreateUI("Cash", canvas->transform())->AddComponent<Text>();
            // The panel tests' waits depend on this value: 1.5 s spans one check inside the
            // splash, and 1.0 s more reaches a check after it.
            hud->internetCheckTime = 1.0f;
            GameObject* panel = GameObject::CreateUI("NoInternetPanel", canvas->transform());
            GameObject::CreateUI("MainPanel", panel->transform());
            offline = panel->AddComponent<SimplePanelManager>();
            hud->noInternetPanel = offline;
            data = GameObject::Create("DataManager")->AddComponent<DataManager>();
            data->themeParkDataSo = SmallParkAsset();
        }
    }

    HI_UIManager* hud = nullptr;
    DataManager* data = nullptr;
    SimplePanelManager* offline = nullptr;
    int raceBuilds = 0;
};
}  // namespace

TEST_F(ParkHud, TheSplashLastsTwoSecondsAndTheLoadedWalletShows) {
    AddOns::Prefs::SetHI_UserCash(64);
    OpenHud();
    EXPECT_TRUE(HI_UIManager::DisplayingSplashScreen);
    EXPECT_TRUE(HI_UIManager::isArcadeIdleGameplay);
    EXPECT_EQ(HI_UIManager::inst.Get(), hud);
    StepFrames(1);
    EXPECT_EQ(hud->cashCountText->text(), "64");
    // With the frame above this stops just short of 2 s; the 0.15 s that follows crosses it,
    // bracketing the end of the splash.
    StepSeconds(1.9f);
    EXPECT_TRUE(HI_UIManager::DisplayingSplashScreen);
    StepSeconds(0.15f);
    EXPECT_FALSE(HI_UIManager::DisplayingSplashScreen);
}

TEST_F(ParkHud, BackToTheRaceLoadsItAtOnceWithOrWithoutAnInterstitial) {
    // Without an ad ready (no ad controller at all).
    OpenHud();
    StepFrames(1);
    // Starts from a nonzero value so that the 0 expected below can only come from the switch.
    AddOns::Prefs::SetRemainingTimeToShow_SwitchToHyperCasualTutorial(50);
    hud->SwitchToHyperCasualGameplay();
    EXPECT_FALSE(HI_UIManager::isArcadeIdleGameplay);
    EXPECT_EQ(AddOns::Prefs::RemainingTimeToShow_SwitchToHyperCasualTutorial(), 0);
    StepFrames(1);
    EXPECT_EQ(raceBuilds, 1);
}

TEST_F(ParkHud, BackToTheRaceShowsAnInterstitialWhenOneIsReady) {
    BuildAndStart();
    ASSERT_TRUE(ads().InterstitialAdAvailable());
    OpenHud();
    StepFrames(1);
    hud->SwitchToHyperCasualGameplay();
    EXPECT_EQ(ads().lastInterCallLocation, AdCallLocation::SwitchMode);
    // A single frame is enough for the load, so it does not wait for the interstitial to finish.
    StepFrames(1);
    EXPECT_EQ(raceBuilds, 1);
}

TEST_F(ParkHud, TheNoInternetPanelFollowsTheConnectionOnceTheSplashIsOver) {
    AddOns::Prefs::SetABTest_ShowNoInternetPanel(true);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    OpenHud();
    // The first check comes during the splash and leaves the panel alone.
    StepSeconds(1.5f);
    EXPECT_FALSE(offline->isActive);
    StepSeconds(1.0f);
    EXPECT_TRUE(offline->isActive);
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // Slightly longer than one check interval, so a check is sure to see the restored connection.
    StepSeconds(1.1f);
    EXPECT_FALSE(offline->isActive);
}

TEST_F(ParkHud, WithTheAbValueOffTheConnectionIsNeverChecked) {
    AddOns::Prefs::SetABTest_ShowNoInternetPanel(false);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    OpenHud();
    // Outlasts the splash by about three intervals, so the splash cannot be what keeps the panel
    // hidden.
    StepSeconds(5.0f);
    EXPECT_FALSE(offline->isActive);
    // Nor when it is switched on later: the check ended for good.
    AddOns::Prefs::SetABTest_ShowNoInternetPanel(true);
    StepSeconds(3.0f);
    EXPECT_FALSE(offline->isActive);
}
