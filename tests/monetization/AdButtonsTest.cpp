// The rewarded-ad buttons' icon: ready or turning while loading, the timed re-checks, the
// hold around a rewarded request, no internet, and the older button's differences; and the
// ads' debug panel.

#include "tests/monetization/MonetizationFixture.h"

#include "foundation/AddOns/Prefs.h"
#include "foundation/GameManager.h"
#include "monetization/AdsManagement/AdButton.h"
#include "monetization/AdsManagement/AdTesting.h"
#include "monetization/AdsManagement/RewardedAdButton.h"
#include "sdk/android/AndroidBridge.h"

namespace {

using vm::AdsManagement::AdButton;
using vm::AdsManagement::RewardedAdButton;

// The two colours differ so that the icon's colour alone tells which state it is in.
constexpr Color kIconColor{0.2f, 0.6f, 1.0f, 1.0f};
constexpr Color kLoadingColor{1.0f, 1.0f, 0.0f, 1.0f};

class AdButtons : public MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        // Past the levels at which ads are blocked.
        AddOns::Prefs::SetUserLev(10);
    }

    // Builds a button with the decoration under test on the same object and the icon as its child.
    // It leaves the button and icon in the fixture for the checks, so a second call in one test
    // would replace them.
    template <class Decoration>
    Decoration* Make(const std::function<void(Decoration&)>& tweak = {}) {
        BuildScope scope;
        GameObject* go = GameObject::CreateUI("AdButton");
        button = go->AddComponent<Button>();
        button->colors.normalColor = Color{0.9f, 0.5f, 0.1f, 1.0f};
        auto* d = go->AddComponent<Decoration>();
        icon = GameObject::CreateUI("AdIcon", go->transform())->AddComponent<Image>();
        icon->sprite = "ad_icon";
        icon->color = kIconColor;
        d->adIconImage = icon;
        d->loadingIconColor = kLoadingColor;
        // Runs last, so a test can override the settings made above, and still inside the build
        // scope.
        if (tweak) tweak(*d);
        return d;
    }

    // The loading state is read from the picture's name, not from a flag of the decoration, so the
    // checks see what a player would see.
    bool Loading() const { return icon->sprite == "ad_loading_icon"; }
    float IconAngle() const { return icon->rectTransform()->localEulerAngles().z; }

    Button* button = nullptr;
    Image* icon = nullptr;
};

TEST_F(AdButtons, TheIconTurnsFromThePressUntilAnAdIsReady) {
    BuildAndStart();
    ASSERT_TRUE(ads().RewardedAdAvailable());
    // The ad was loaded while online and stays loaded. Only the connection changes, which shows
    // that availability needs both.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    RewardedAdButton* d = Make<RewardedAdButton>();
    StepFrames(2);
    EXPECT_FALSE(Loading()) << "nothing shows before the first press";
    EXPECT_TRUE(icon->preserveAspect);

    // This kind of button checks at the press itself, so the loading picture is there before
    // another frame has run.
    ASSERT_TRUE(button->Click());
    EXPECT_TRUE(d->canShowLoadingIcon());
    EXPECT_TRUE(Loading()) << "offline, a loaded ad does not count";
    EXPECT_EQ(icon->color, kLoadingColor);
    // Three frames at 10 degrees make the 30 expected below. The angle grows when turning
    // anticlockwise, the default direction.
    StepFrames(3);
    EXPECT_NEAR(IconAngle(), 30.0f, 1e-3f) << "10 degrees a frame";

    // Back online: the next timed check (3 s) finds the ad and puts the icon back.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // These 2.8 s stop short of the next 3 s check, so being online again changes nothing yet. The
    // further 0.3 s carries the clock past it.
    StepSeconds(2.8f);
    EXPECT_TRUE(Loading());
    StepSeconds(0.3f);
    EXPECT_FALSE(Loading());
    EXPECT_EQ(icon->color, kIconColor);
    // The angle goes back to zero together with the picture; otherwise the ordinary icon would
    // stay tilted at wherever the turning stopped.
    EXPECT_NEAR(IconAngle(), 0.0f, 1e-3f);
    EXPECT_TRUE(d->adAvailable());
}

TEST_F(AdButtons, WhileTheControllerHoldsTheChecksTheIconKeepsItsState) {
    BuildAndStart();
    ASSERT_TRUE(ads().RewardedAdAvailable());
    RewardedAdButton* d = Make<RewardedAdButton>();
    StepFrames(1);
    button->Click();
    ASSERT_TRUE(d->adAvailable());
    ASSERT_FALSE(Loading());

    // As around a rewarded request: the connection goes, but no check may look.
    AdsManager::CanCheckAdButtonAdAvailability = false;
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    button->Click();
    // Longer than the 3 s between checks, so at least one falls due during the hold and must be
    // passed over.
    StepSeconds(3.5f);
    EXPECT_TRUE(d->adAvailable());
    EXPECT_FALSE(Loading());

    AdsManager::CanCheckAdButtonAdAvailability = true;
    // One full interval after the hold ends, a check has run again and notices the lost connection
    // without another press.
    StepSeconds(3.0f);
    EXPECT_FALSE(d->adAvailable());
    EXPECT_TRUE(Loading());
}

TEST_F(AdButtons, ColoursAndTurnFollowTheSettings) {
    BuildAndStart();
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    // The tweak is applied while the button is being built, so the settings are in place before
    // the first frame.
    Make<RewardedAdButton>([](RewardedAdButton& d) {
        d.useSameColor = true;
        d.clockWiseLoadingIconRotation = true;
    });
    StepFrames(1);
    const ColorBlock& block = button->colors;
    Color normal{0.9f, 0.5f, 0.1f, 1.0f};
    // The decoration derives the button's state colours from the normal one: four states share it
    // unchanged, and the pressed state keeps its red, green and blue but takes an alpha of 0.8.
    for (Color c : {block.normalColor, block.highlightedColor, block.selectedColor, block.disabledColor})
        EXPECT_EQ(c, normal);
    EXPECT_EQ(block.pressedColor, (Color{0.9f, 0.5f, 0.1f, 0.8f}));
    EXPECT_EQ(block.colorMultiplier, 1.0f);
    EXPECT_FLOAT_EQ(block.fadeDuration, 0.1f);

    button->Click();
    StepFrames(2);
    EXPECT_TRUE(Loading());
    EXPECT_EQ(icon->color, kIconColor) << "the loading picture in the icon's own colour";
    // Two frames at 10 degrees the other way make -20, which reads as 340 because angles are
    // reported from 0 to 360.
    EXPECT_NEAR(IconAngle(), 340.0f, 1e-3f) << "clockwise";
}

TEST_F(AdButtons, TheOlderButtonWaitsForTheTimerAndGatesItsPress) {
    BuildAndStart();
    ASSERT_TRUE(ads().RewardedAdAvailable());
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    AdButton* d = Make<AdButton>();
    StepFrames(1);
    EXPECT_TRUE(icon->enabled());
    // On this button a press only permits the loading picture. Finding out whether an ad exists is
    // left to the timer, so the button stays usable for now.
    button->Click();
    EXPECT_TRUE(d->canShowLoadingIcon);
    EXPECT_FALSE(d->adAvailable());
    EXPECT_TRUE(button->interactable) << "a press does not check";
    // Just past the first 3 s check, which finds no ad and both turns the icon and switches the
    // button off.
    StepSeconds(3.02f);
    EXPECT_TRUE(Loading());
    EXPECT_FALSE(button->interactable) << "no ad: the press is refused";
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // About 5.9 s have passed since the button was made, short of the second check at 6 s; the
    // next 0.2 s crosses it. The timer keeps running while the button is off, which is the way
    // back, since a refused button cannot be pressed.
    StepSeconds(2.9f);
    EXPECT_FALSE(button->interactable) << "until the next check";
    StepSeconds(0.2f);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(Loading());
}

TEST_F(AdButtons, WhileAdsAreBlockedTheOlderButtonHidesItsIconAndLeavesThePress) {
    BuildAndStart();
    // Undoes the level from SetUp, putting the player back among the levels where ads are blocked.
    AddOns::Prefs::SetUserLev(1);
    ASSERT_TRUE(GameManager::BlockAd());
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    AdButton* d = Make<AdButton>();
    StepFrames(1);
    EXPECT_FALSE(icon->enabled());
    // Called directly in place of a press. The timed check still swaps the picture on the hidden
    // icon, but unlike in the test before it leaves the button usable.
    d->EnableAdButton();
    StepSeconds(3.1f);
    EXPECT_TRUE(Loading());
    EXPECT_TRUE(button->interactable);
    AddOns::Prefs::SetUserLev(10);
    // Raising the level is followed by switching the object off and on, because enabling it reads
    // the block again and brings the icon back.
    d->gameObject()->SetActive(false);
    d->gameObject()->SetActive(true);
    EXPECT_TRUE(icon->enabled());
}

}  // namespace

namespace {

using sdk::android::AndroidBridge;
using vm::AdsManagement::AdTesting;

class AdTestPanel : public MonetizationFixture {
protected:
    AdTesting* Panel() {
        BuildScope scope;
        return GameObject::CreateUI("AdTesting")->AddComponent<AdTesting>();
    }
};

TEST_F(AdTestPanel, TheRewardedButtonToastsTheResult) {
    AndroidBridge::SetIsAndroid(true);
    AndroidBridge::SetHasCurrentActivity(true);
    struct Case {
        const char* reward;
        const char* toast;
    };
    for (Case c : {Case{"beforeClose", "Rewarded Ad Completed"}, Case{"none", "Rewarded Ad NOT Completed"}}) {
        SCOPED_TRACE(c.reward);
        // The script is set before the start so that the ad loaded there already follows it. With
        // AdMob given priority below, the request goes to this scripted network.
        sdk::admob::MobileAdsTesting::Script().SetFormat("rewarded", {{"reward", c.reward}, {"showSeconds", 2.0}});
        BuildAndStart([](AdsSetting& s, MonetizationObjects&) { s.rewardedAdPriority = AdSdkType::Admob; });
        AdTesting* panel = Panel();
        // Set to another place first, so that None afterwards proves the panel's request reached
        // the controller.
        ads().lastRewardedCallLocation = AdCallLocation::CashMultiplier;
        panel->ShowRewarded();
        EXPECT_EQ(ads().lastRewardedCallLocation, AdCallLocation::None);
        // Leaves room for the 2 s showing and for the result to come back before the toast is
        // read.
        StepSeconds(4.0f);
        ASSERT_FALSE(AndroidBridge::toasts().empty());
        EXPECT_EQ(AndroidBridge::toasts().back().message, c.toast);
        // The reset closes each round because the loop is entered with the bridge already
        // prepared; the platform flags must be set again for the next round.
        ResetEngine();
        AndroidBridge::SetIsAndroid(true);
        AndroidBridge::SetHasCurrentActivity(true);
    }
}

TEST_F(AdTestPanel, TheNetworkSwitchesSetEveryChoice) {
    BuildAndStart();
    AdTesting* panel = Panel();
    struct Case {
        void (AdTesting::*press)();
        AdSdkType network;
        const char* line;
    };
    // The order matters: the second switch has to change all five choices away from AdMob, so a
    // choice it forgot would still hold the old network and fail.
    for (Case c : {Case{&AdTesting::SwitchToAdmob, AdSdkType::Admob, "Switching to Admob"},
                   Case{&AdTesting::SwitchToApplovin, AdSdkType::Applovin, "Switching to Applovin"}}) {
        SCOPED_TRACE(c.line);
        (panel->*c.press)();
        EXPECT_TRUE(log.ContainsExactly(LogType::Log, c.line));
        for (AdSdkType t : {settings().bannerAdSdkType, settings().mrecAdSdkType, settings().interstitialAdPriority,
                            settings().rewardedAdPriority, settings().appOpenSdkType})
            EXPECT_EQ(t, c.network);
    }
}

TEST_F(AdTestPanel, TheOtherButtonsAskTheControllerAtTheirPlaces) {
    PlayerPrefs::SetInt("ShowAppOpenAfterwards", 1);
    BuildAndStart();
    AdTesting* panel = Panel();
    // Each remembered place is first set to something the press would not write: None for the
    // banner, LevelEnd for the other two formats.
    ads().lastBannerCallLocation = AdCallLocation::None;
    panel->ShowBanner();
    EXPECT_EQ(ads().lastBannerCallLocation, AdCallLocation::Banner);
    EXPECT_TRUE(AdsManager::BannerIsVisible);
    panel->Hide();
    EXPECT_FALSE(AdsManager::BannerIsVisible);
    ads().lastAppOpenCallLocation = AdCallLocation::LevelEnd;
    panel->ShowAppOpen();
    EXPECT_EQ(ads().lastAppOpenCallLocation, AdCallLocation::None);
    ads().lastMrecCallLocation = AdCallLocation::LevelEnd;
    panel->ShowMrec();
    EXPECT_EQ(ads().lastMrecCallLocation, AdCallLocation::None);

    // Without an ad controller the panel's buttons do nothing at all.
    Object::Destroy(ads().gameObject());
    // The destruction needs a frame to take effect, and the log is emptied afterwards so that only
    // the presses below are counted.
    StepFrames(1);
    log.Clear();
    // All eleven share one signature, which lets a plain list of member pointers drive them.
    for (auto press :
         {&AdTesting::ShowBanner, &AdTesting::Hide, &AdTesting::DestroyBanner, &AdTesting::ShowInterstitial,
          &AdTesting::ShowRewarded, &AdTesting::ShowMrec, &AdTesting::HideMrec, &AdTesting::DestroyMrec,
          &AdTesting::ShowAppOpen, &AdTesting::SwitchToAdmob, &AdTesting::SwitchToApplovin})
        (panel->*press)();
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

}  // namespace
