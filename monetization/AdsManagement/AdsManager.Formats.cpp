// The ad controller's rules per format: banners and MRECs, interstitials, rewarded ads
// and app-open ads.

#include "monetization/AdsManagement/AdsManager.h"
#include "engine/time/Time.h"
#include "monetization/AdsManagement/AdNetworkAdmob.h"
#include "monetization/AdsManagement/AdNetworkAppLovin.h"
#include "monetization/AdsManagement/SplashScreenManager.h"
#include "monetization/VT_Extensions.h"

namespace VantrelMonetization::AdsManagement {

using V = VT_Extensions;

namespace {
// A player who kept a rewarded ad open this long has watched it, whatever the network says.
constexpr float kRewardGrantedAfterSeconds = 25.0f;
// The ad buttons stop re-checking while a rewarded ad comes up.
constexpr float kAdButtonCheckPause = 3.0f;
// An app-open ad just closed: the return it causes is not another return to the game.
constexpr float kAppOpenReleaseDelay = 5.0f;
}  // namespace

// [SECTION] banner and MREC

bool AdsManager::BannerOnAdmob() const {
    // The collapsible flag wins over the network choice: with Applovin chosen and the flag on, the
    // banner still belongs to AdMob. A true result also proves the settings exist, which is why
    // HideBanner and DestroyBanner read them on that branch without a check.
    return adsSettings && (adsSettings->bannerAdSdkType == AdSdkType::Admob || adsSettings->useAdmobCollapsableBanner);
}

void AdsManager::ShowBanner(AdCallLocation callLocation) {
    if (!adsSettings || !CanShowAd()) return;
    // An MREC and a banner do not share the screen. While the MREC flag is set, a banner request
    // hides the banner instead and leaves the recorded call location as it was.
    if (MrecIsVisible) {
        V::LogDebug("Mrec is visible Hiding Banner");
        HideBanner();
        return;
    }
    // Recorded ahead of the block check, so a blocked request still updates the location.
    lastBannerCallLocation = callLocation;
    if (BlockBanner) {
        V::LogDebug("Banner is blocked");
        return;
    }
    V::LogDebug("AdsManager: ShowBanner Called");
    if (BannerOnAdmob()) {
        V::LogDebug("AdsManager: Calling Admob Banner");
        if (admob) admob->ShowBanner();
    } else {
        V::LogDebug("AdsManager: Showing Applovin Banner");
        if (applovin) applovin->ShowBanner();
    }
}

void AdsManager::HideBanner() {
    if (BannerOnAdmob()) {
        if (!admob) return;
        // A collapsible banner has no hidden state here: hiding it destroys it, and the next
        // ShowBanner has to ask AdMob again.
        if (adsSettings->useAdmobCollapsableBanner)
            admob->DestroyCollapibleBanner();
        else
            admob->HideBanner();
    } else if (applovin) {
        applovin->HideBanner();
    }
}

void AdsManager::DestroyBanner() {
    if (BannerOnAdmob()) {
        if (!admob) return;
        if (adsSettings->useAdmobCollapsableBanner)
            admob->DestroyCollapibleBanner();
        else
            admob->DestroyBanner();
    } else if (applovin) {
        applovin->DestroyBanner();
    }
}

void AdsManager::HideAndBlockBanner() {
    // The flag makes later ShowBanner calls stop before they reach a network; hiding alone would
    // let the next one bring the banner back.
    BlockBanner = true;
    HideBanner();
}

void AdsManager::ShowMrec(AdCallLocation callLocation) {
    if (!adsSettings || !CanShowAd()) return;
    lastMrecCallLocation = callLocation;
    if (adsSettings->mrecAdSdkType == AdSdkType::Admob) {
        if (admob) admob->ShowMrec();
    } else if (applovin) {
        applovin->ShowMrec();
    }
}

void AdsManager::HideMrec() {
    if (!adsSettings) return;
    if (adsSettings->mrecAdSdkType == AdSdkType::Admob) {
        if (admob) admob->HideMrec();
    } else if (applovin) {
        applovin->HideMrec();
    }
    // Gives the screen back to the banner. ShowBanner tests MrecIsVisible again, so the banner
    // only comes up if that flag is down by now.
    if (BannerIsVisible || adsSettings->showBannerOnLoad) ShowBanner(AdCallLocation::Banner);
}

void AdsManager::DestroyMrec() {
    if (!adsSettings) return;
    if (adsSettings->mrecAdSdkType == AdSdkType::Admob) {
        if (admob) admob->DestroyMrec();
    } else if (applovin) {
        applovin->DestroyMrec();
    }
}

void AdsManager::RepositionMrec(sdk::admob::AdPosition position) {
    // Only AdMob MRECs can be moved, and asking for the current position keeps the loaded ad.
    if (!adsSettings || adsSettings->mrecAdSdkType != AdSdkType::Admob || adsSettings->admobMrecPos == position) return;
    adsSettings->admobMrecPos = position;
    // The old ad is dropped because it sits at the old position; nothing is shown here, so a later
    // ShowMrec has to ask for the new one.
    DestroyMrec();
}

void AdsManager::HideAllBanners(bool applyPreviousStatus, bool callFromAppOpen) {
    if (!adsSettings) return;
    // Both flags are read before anything is hidden, because hiding may change them.
    bool bannerWas = BannerIsVisible;
    bool mrecWas = MrecIsVisible;
    HideBanner();
    // Calls the adapters directly: the controller's own HideMrec would bring the banner back as
    // its last step.
    if (adsSettings->mrecAdSdkType == AdSdkType::Admob) {
        if (admob) admob->HideMrec();
    } else if (applovin) {
        applovin->HideMrec();
    }
    // With the flags put back, they say what was on screen before, although both ads are now
    // hidden. AppOpenDismissed reads them to decide what to show again.
    if (applyPreviousStatus) {
        BannerIsVisible = bannerWas;
        MrecIsVisible = mrecWas;
    }
    // From here OnApplicationPause ignores returns to the game until ReleaseAppOpenAgain clears
    // the flag.
    if (callFromAppOpen) ShowingAppOpen = true;
}

void AdsManager::CheckShowBannerOnLoad() {
    if (adsSettings && adsSettings->showBannerOnLoad) ShowBanner(AdCallLocation::Banner);
}

// [SECTION] interstitial

void AdsManager::PlayInterstitialAd(AdCallLocation adCallLocation) {
    if (!adsSettings || !CanShowAd()) return;
    lastInterCallLocation = adCallLocation;
    if (BlockInterstitials) {
        V::LogDebug("Interstitial is blocked");
        return;
    }
    // Comes before the gap test, so the networks are asked for an ad even while the gap is still
    // running.
    if (!AnyInterstitialReady()) {
        V::LogDebug("Interstitial is not a available");
        return;
    }
    if (!adsGapOver) return;
    bool admobFirst = adsSettings->interstitialAdPriority == AdSdkType::Admob;
    // The cast gives both arms of the choice a common base type; two unrelated adapter pointers
    // would not compile.
    AdNetworkBase* first = admobFirst ? static_cast<AdNetworkBase*>(admob.Get()) : applovin.Get();
    AdNetworkBase* second = admobFirst ? static_cast<AdNetworkBase*>(applovin.Get()) : admob.Get();
    for (AdNetworkBase* network : {first, second}) {
        // The preferred network goes first and the other is the fallback: with Applovin preferred
        // but only AdMob holding an ad, AdMob's is shown. The loop ends at the first ad, so one
        // call never shows two.
        if (!network || !network->HasInterstitial(true)) continue;
        _canShowNextAppOpen = false;  // the return from this ad is not a return to the game
        if (network == admob.Get())
            admob->ShowInterstitial();
        else
            applovin->ShowInterstitial();
        return;
    }
}

void AdsManager::InterstitialDismissed() {
    onInterstitialDismiss.Invoke();
    // Set after the listeners have run, so a time scale chosen by one of them is replaced by 1.
    Time::SetTimeScale(1.0f);
    // The gap counts from the closing of the ad, not from its start, so the time spent watching
    // does not shorten it.
    RestartGap();
}

// [SECTION] rewarded

void AdsManager::PlayRewardedAd(AdCallLocation callLocation, RewardCallback userReward) {
    lastRewardedCallLocation = callLocation;
    if (!V::InternetAvailable()) {
        V::ShowAndroidToast("No Internet Connection!");
        // Only this caller is refused; a request already under way keeps its callback.
        if (userReward) userReward(false);
        return;
    }
    // The stored callback doubles as the mark of a request under way, which keeps a second request
    // from replacing the first one's callback.
    if (RewardCompleted) {
        V::LogError("Already in a rewarded ad");
        return;
    }
    if (!adsSettings) {
        if (userReward) userReward(false);
        return;
    }
    PauseAdButtonCheck(kAdButtonCheckPause);
    RewardCompleted = std::move(userReward);
    // Each accepted request gets a new number, but _rewardedRequest takes it only once an ad is
    // shown. If request 1 is shown, 2 finds no ad and 3 is shown, a late result for 1 no longer
    // matches and is ignored.
    int request = ++_nextRewardedRequest;
    bool admobFirst = adsSettings->rewardedAdPriority == AdSdkType::Admob;
    AdNetworkBase* first = admobFirst ? static_cast<AdNetworkBase*>(admob.Get()) : applovin.Get();
    AdNetworkBase* second = admobFirst ? static_cast<AdNetworkBase*>(applovin.Get()) : admob.Get();
    for (AdNetworkBase* network : {first, second}) {
        if (!network || !network->HasRewarded(true)) continue;
        // Only an ad that is shown makes the return to the game a return from it.
        _canShowNextAppOpen = false;
        _rewardedRequest = request;
        // The watched flag and start time are reset before the adapter is called, so a result that
        // arrives during the call is judged against this request.
        _mostFrequentRewardWatched = false;
        _rewardedAdStartTime = Time::unscaledTime();
        if (network == admob.Get())
            admob->ShowRewardedAd(request);
        else
            applovin->ShowRewardedAd(request);
        return;
    }
    // The callback is moved out and the member emptied before the call, so the callback may itself
    // ask for another rewarded ad. A moved-from function has no specified content, hence the
    // explicit null.
    RewardCallback callback = std::move(RewardCompleted);
    RewardCompleted = nullptr;
    if (callback) callback(false);
    V::ShowAndroidToast("Sorry, No Ad is available right now");
}

void AdsManager::OnRewardedAdDismissed(bool isCompleted, int requestId) {
    if (requestId != _rewardedRequest) {
        V::LogDebug("AdsManager: a rewarded result for an earlier ad is ignored");
        return;
    }
    // Once a request has been granted, further events about the same ad change nothing.
    if (_mostFrequentRewardWatched) return;
    Time::SetTimeScale(1.0f);
    // Uses unscaled time, which keeps running while the game is frozen. An ad closed after 30 s
    // counts as watched even if isCompleted is false; one closed after 25 s exactly does not.
    bool granted = isCompleted || Time::unscaledTime() - _rewardedAdStartTime > kRewardGrantedAfterSeconds;
    _mostFrequentRewardWatched = granted;
    RewardCallback callback = std::move(RewardCompleted);
    RewardCompleted = nullptr;
    if (callback) callback(granted);
    RestartGap();
    onRewardedDismiss.Invoke();
}

// [SECTION] app open

void AdsManager::ShowAppOpen(AdCallLocation callLocation) {
    lastAppOpenCallLocation = callLocation;
    if (!adsSettings) return;
    // A skip that works once: the request that finds the flag down is swallowed and raises it
    // again. After an interstitial, the return to the game shows nothing, and the return after
    // that may show an app-open ad.
    if (!_canShowNextAppOpen) {
        _canShowNextAppOpen = true;
        return;
    }
    V::LogDebug("AdsManager: ShowApp open Called");
    if (adsSettings->appOpenSdkType == AdSdkType::Admob) {
        V::LogDebug("AdsManager: Calling admob ShowAppOpen");
        if (admob) admob->ShowAppOpen();
    } else {
        V::LogDebug("AdsManager: Calling applovin ShowAppOpen");
        if (applovin) applovin->ShowAppOpen();
    }
}

void AdsManager::CheckFirstTimeAppOpen() {
    if (!_showAppOpenOnLoad) return;
    // Cleared whether or not the splash screen is still loading, so the launch ad gets a single
    // chance and cannot turn up later in the game.
    _showAppOpenOnLoad = false;
    if (SplashScreenManager::isLoading) {
        ShowAppOpen(AdCallLocation::LoadingScreen);
        SplashScreenManager::FillImmediately();
    }
}

void AdsManager::AppOpenDismissed() {
    V::LogDebug("Ads Manager: App open Dismissed");
    // If both flags are set, ShowBanner hides the banner because of the MREC, and the next line
    // shows the MREC.
    if (BannerIsVisible) ShowBanner(AdCallLocation::Banner);
    if (MrecIsVisible) ShowMrec(lastMrecCallLocation);
    // A release still waiting from an earlier ad would end the protection too soon; cancelling it
    // gives this ad its full delay.
    CancelInvoke("ReleaseAppOpenAgain");
    Invoke("ReleaseAppOpenAgain", kAppOpenReleaseDelay);
}

}  // namespace VantrelMonetization::AdsManagement
