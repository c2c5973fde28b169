#pragma once
// The one way the game shows ads. Starts the analytics and ad SDKs in order once the
// device is online, picks the network of each format, holds banners, MRECs and
// interstitials back until the introduction level, paces interstitials with a gap,
// runs one rewarded request at a time, shows app-open ads at launch and on return, and
// records where each format was last asked for. Kept across scenes.

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/AdCallLocation.h"
#include "monetization/AdsManagement/AdType.h"
#include "monetization/AdsManagement/AdsSetting.h"

namespace VantrelMonetization::EventsTracking {
class EventsTracker;
}

namespace VantrelMonetization::AdsManagement {

class AdNetworkAdmob;
class AdNetworkAppLovin;
using EventsTracking::AdCallLocation;

class AdsManager : public Behaviour {
public:
    using RewardCallback = std::function<void(bool userReward)>;
    // Raised when a network's SDK reports that it has started; no arguments, no result.
    using OnAdnetworkInit = Event<>;

    static Ref<AdsManager> Instance;
    static bool BlockInterstitials;
    static bool BlockBanner;
    static bool BannerIsVisible;
    static bool MrecIsVisible;
    static bool CanCheckAdButtonAdAvailability;
    static bool ShowingAppOpen;
    static OnAdnetworkInit OnAdmobInitSuccess;
    static OnAdnetworkInit OnApplovinInitSuccess;

    Ref<AdNetworkAdmob> admob;
    Ref<AdNetworkAppLovin> applovin;
    std::shared_ptr<AdsSetting> adsSettings;
    Ref<EventsTracking::EventsTracker> eventsTracker;
    float invokeGapBeforeAutoInterstitialPlay = 0.0f;
    bool playInterstitialAdAfterThisTime = false;
    Event<> beforeAutoInterstitialPlay;
    Event<> onInterstitialDismiss;
    Event<> onRewardedDismiss;
    AdCallLocation lastBannerCallLocation = AdCallLocation::None;
    AdCallLocation lastInterCallLocation = AdCallLocation::None;
    AdCallLocation lastRewardedCallLocation = AdCallLocation::None;
    AdCallLocation lastAppOpenCallLocation = AdCallLocation::None;
    AdCallLocation lastMrecCallLocation = AdCallLocation::None;
    AdCallLocation lastNativeAdCallLocation = AdCallLocation::None;
    float adGapTimer = 0.0f;
    bool adsGapOver = false;
    float _rewardedAdStartTime = 0.0f;
    bool _mostFrequentRewardWatched = false;
    bool _canShowNextAppOpen = false;
    bool _showAppOpenOnLoad = false;
    // The pending rewarded-ad callback.
    RewardCallback RewardCompleted;

    AdsManager();

    // [SECTION] called by the game
    void PlayRewardedAd(AdCallLocation callLocation, RewardCallback userReward);
    void PlayInterstitialAd(AdCallLocation adCallLocation);
    void ShowBanner(AdCallLocation callLocation);
    void HideBanner();
    void DestroyBanner();
    void HideAndBlockBanner();
    void ShowMrec(AdCallLocation callLocation);
    void HideMrec();
    void DestroyMrec();
    void RepositionMrec(sdk::admob::AdPosition position);
    void ShowAppOpen(AdCallLocation callLocation);
    void BlockNextAppOpen() { _canShowNextAppOpen = false; }
    bool RewardedAdAvailable();
    bool InterstitialAdAvailable();
    bool RewardedAdAvailableIfNotDoRequest();
    bool InterstitialAdAvailableIfNotDoRequest();
    int AdsGapTime() const;
    // Sets the settings' gap (a negative one counts as 0) and restarts the gap at it.
    void SetAdsGapTime(int seconds);
    void ResetAdTimer();
    bool CanShowAd() const;
    void BlockNetwork(AdSdkType network);

    // [SECTION] called by the adapters
    void HideAllBanners(bool applyPreviousStatus, bool callFromAppOpen);
    void CheckShowBannerOnLoad();
    void CheckFirstTimeAppOpen();
    void AppOpenDismissed();
    void InterstitialDismissed();
    // An adapter's rewarded result; an event about another request's ad is ignored.
    void OnRewardedAdDismissed(bool isCompleted, int requestId);
    // None for a format that records no location.
    std::optional<AdCallLocation> GetLastCallLocation(AdType type) const;

    // The identity of the rewarded request whose ad was shown last (0 before any).
    int currentRewardedRequest() const { return _rewardedRequest; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    Coroutine InitializationRoutine();
    void LowMemoryNetworkChoice();
    void RestartGap();
    void PauseAdButtonCheck(float seconds);
    void EnableAdButtonAdAvailabilityCheck();
    void ReleaseAppOpenAgain();
    void PlayDelayedInterstitial();
    bool BannerOnAdmob() const;
    bool AnyInterstitialReady();
    bool _live = false;
    int _nextRewardedRequest = 0;
    int _rewardedRequest = 0;
};

}  // namespace VantrelMonetization::AdsManagement
