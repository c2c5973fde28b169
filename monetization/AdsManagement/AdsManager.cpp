/*
 * Runs the controller from scene start to the pacing of interstitials. Awake claims the single
 * instance and copies the settings into the flags, Start launches the coroutine that brings up the
 * SDKs, Update counts the gap down, and a return to the game becomes an app-open request. Only the
 * instance that claimed the role sets _live, and the engine callbacks check it, so a duplicate
 * waiting to be destroyed does nothing. The gap is shared with the format rules: they show an
 * interstitial only while adsGapOver is true and restart the gap when an ad closes.
 */
#include "monetization/AdsManagement/AdsManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/ModeState.h"
#include "monetization/AdsManagement/AdNetworkAdmob.h"
#include "monetization/AdsManagement/AdNetworkAppLovin.h"
#include "monetization/AdsManagement/FirebaseManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "monetization/VT_Extensions.h"

namespace VantrelMonetization::AdsManagement {

using V = VT_Extensions;

Ref<AdsManager> AdsManager::Instance;
bool AdsManager::BlockInterstitials = false;
bool AdsManager::BlockBanner = false;
bool AdsManager::BannerIsVisible = false;
bool AdsManager::MrecIsVisible = false;
bool AdsManager::CanCheckAdButtonAdAvailability = true;
bool AdsManager::ShowingAppOpen = false;
AdsManager::OnAdnetworkInit AdsManager::OnAdmobInitSuccess;
AdsManager::OnAdnetworkInit AdsManager::OnApplovinInitSuccess;

namespace {
// Repeats the initial values given above, so a changed default has to be changed in both places.
// Clearing the two events drops their subscribers.
StaticReset resetAdsManager([] {
    AdsManager::BlockInterstitials = false;
    AdsManager::BlockBanner = false;
    AdsManager::BannerIsVisible = false;
    AdsManager::MrecIsVisible = false;
    AdsManager::CanCheckAdButtonAdAvailability = true;
    AdsManager::ShowingAppOpen = false;
    AdsManager::OnAdmobInitSuccess.Clear();
    AdsManager::OnApplovinInitSuccess.Clear();
});

// Interstitials closer together than this annoy more than they earn.
constexpr int kMinimumInterstitialGap = 20;
// Returning to the game this soon after launch is the launch itself, not a return.
constexpr float kAppOpenLaunchGrace = 3.0f;
// More than 2 GB starts AppLovin outright; from 1 GB up to and including 2 GB it also needs
// showMediationOn2Gb.
constexpr float kMemoryForMediationGb = 2.0f;
constexpr float kMemoryForMediationWithSwitchGb = 1.0f;
}  // namespace

// Invoke and CancelInvoke find a method by its text, so these names must match the ones passed to
// them letter for letter.
AdsManager::AdsManager() {
    RegisterInvokable("EnableAdButtonAdAvailabilityCheck", [this] { EnableAdButtonAdAvailabilityCheck(); });
    RegisterInvokable("ReleaseAppOpenAgain", [this] { ReleaseAppOpenAgain(); });
    RegisterInvokable("PlayDelayedInterstitial", [this] { PlayDelayedInterstitial(); });
}

// [SECTION] creation and start-up

void AdsManager::Awake() {
    // A second controller, for instance from a reloaded scene, removes itself and leaves the first
    // one's state untouched.
    if (Instance) {
        Object::Destroy(gameObject());
        return;
    }
    _live = true;
    Instance = this;
    // Detached first, so that the object kept across scenes no longer hangs under a parent that
    // goes away with its scene.
    transform()->SetParent(nullptr);
    DontDestroyOnLoad(gameObject());
    // Without settings the instance stays registered but idle: Start, Update and the pause handler
    // all return early.
    if (!adsSettings) {
        Debug::LogError("Ads Settings Reference not Found");
        return;
    }
    AdsSetting& s = *adsSettings;
    if (eventsTracker) {
        eventsTracker->SetSettings(s.eventsSdkType, s.showLogsOnEditor, s.showLogsOnDevice, s.showLogsOnAndroidToast);
        eventsTracker->SetPrefs(s.userCashPref, s.soundSettingsPref, s.musicSettingPref, s.hapticSettingPref,
                                s.userLevPref);
    }
    // Once the gap test has been taken, every later session starts from the stored gap.
    if (PlayerPrefs::GetInt("ABTest_Ads_Interval_conducted", 0) == 1)
        s.interstitialGap = AddOns::Prefs::AB_InterstitialAdGap();
    RestartGap();
    CanCheckAdButtonAdAvailability = true;
    // If this is false, the first ShowAppOpen is skipped and only arms the next one.
    _canShowNextAppOpen = V::ShowAppOpenAfterwards();
    ShowingAppOpen = false;
    _showAppOpenOnLoad = s.showAppOpenOnLoad;
    BlockInterstitials = s.blockInterstitials;
    BlockBanner = s.blockBanner;
    // Raises a short gap in the settings object itself, then sets the timer again because
    // RestartGap has already used the old value. A stored gap of 5 starts the timer at 5, and this
    // makes both 20.
    if (s.interstitialGap < kMinimumInterstitialGap) {
        s.interstitialGap = kMinimumInterstitialGap;
        adGapTimer = static_cast<float>(kMinimumInterstitialGap);
        adsGapOver = false;
    }
    BannerIsVisible = false;
    MrecIsVisible = false;
}

void AdsManager::Start() {
    if (!_live || !adsSettings) return;
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    StartCoroutine(InitializationRoutine());
}

Coroutine AdsManager::InitializationRoutine() {
    // Asks again every 2 s of real time for as long as the device is offline; no SDK is started
    // before that loop ends.
    while (!V::InternetAvailable()) {
        V::LogDebug("No Internet Re-Running Initialization");
        co_await WaitForSecondsRealtime(2.0f);
    }
    co_await WaitForSeconds(0.1f);
    FirebaseManager::InitFirebase();
    co_await WaitForSecondsRealtime(0.1f);
    // Firebase has been started by now, and AdMob with its consent step gets a second's lead
    // before AppLovin is considered.
    if (admob) admob->ShowConsentAndInitialize();
    co_await WaitForSecondsRealtime(1.0f);
    LowMemoryNetworkChoice();
    V::LogDebug("All SDKs Initialized");
}

void AdsManager::LowMemoryNetworkChoice() {
    float ram = V::RamSize();
    // With 1.5 GB, AppLovin starts if the switch is on; otherwise it is never initialized here and
    // AdMob takes over.
    if (ram > kMemoryForMediationGb || (ram >= kMemoryForMediationWithSwitchGb && adsSettings->showMediationOn2Gb)) {
        if (applovin) applovin->Initialize();
        return;
    }
    V::LogDebug("Not Enough Memory to Initialize Applovin, switching all priorities to Admob");
    // Moves all five network choices, since a format left on AppLovin would ask a network that was
    // not started.
    adsSettings->OverrideAllPrioritiesTo(AdSdkType::Admob);
}

// [SECTION] the interstitial gap

void AdsManager::RestartGap() {
    // Closes the gap and refills the timer; Update is what opens it again.
    adsGapOver = false;
    adGapTimer = adsSettings ? static_cast<float>(adsSettings->interstitialGap) : 0.0f;
}

void AdsManager::Update() {
    if (!_live || !adsSettings || adsGapOver) return;
    adGapTimer -= Time::deltaTime();
    // Any step that reaches 0 ends the gap, however far past 0 it carries the timer.
    if (adGapTimer > 0.0f) return;
    adsGapOver = true;
    // Without autoplay the gap simply stays over, and Update has nothing to do until an ad closes
    // and restarts it.
    if (!adsSettings->autoplayInterstitial) return;
    adGapTimer = -2.0f;
    // With an ad ready, listeners are told first and the ad follows after the set delay, if that
    // option is on. adsGapOver stays true meanwhile: PlayInterstitialAd requires it, and it keeps
    // Update from announcing the ad again. With no ad ready, a whole new gap runs before the next
    // try.
    if (!BlockInterstitials && AnyInterstitialReady()) {
        beforeAutoInterstitialPlay.Invoke();
        if (playInterstitialAdAfterThisTime) Invoke("PlayDelayedInterstitial", invokeGapBeforeAutoInterstitialPlay);
    } else {
        RestartGap();
    }
}

void AdsManager::PlayDelayedInterstitial() {
    // Goes through the full set of checks again, as the block flag or the ad's availability may
    // have changed during the delay.
    PlayInterstitialAd(AdCallLocation::Auto);
}

int AdsManager::AdsGapTime() const {
    return adsSettings ? adsSettings->interstitialGap : 0;
}

void AdsManager::SetAdsGapTime(int seconds) {
    if (!adsSettings) return;
    adsSettings->interstitialGap = std::max(0, seconds);
    RestartGap();
}

void AdsManager::ResetAdTimer() {
    RestartGap();
}

bool AdsManager::CanShowAd() const {
    // Reaching the introduction level is enough: with a threshold of 3, level 3 passes. Banners,
    // MRECs and interstitials ask this; rewarded and app-open ads do not.
    return ModeState::currentPlayerLevel >= AddOns::Prefs::ABTest_Ads_Introduction();
}

void AdsManager::BlockNetwork(AdSdkType network) {
    if (network == AdSdkType::Applovin) {
        if (applovin) applovin->isInitialized = false;
    } else {
        BlockInterstitials = true;
    }
}

// [SECTION] availability

bool AdsManager::AnyInterstitialReady() {
    // AppLovin is asked only when AdMob has nothing, whatever the priority setting says; the
    // priority matters later, when PlayInterstitialAd picks the network.
    return (admob && admob->HasInterstitial(true)) || (applovin && applovin->HasInterstitial(true));
}

bool AdsManager::InterstitialAdAvailable() {
    return (admob && admob->HasInterstitial(false)) || (applovin && applovin->HasInterstitial(false));
}
bool AdsManager::InterstitialAdAvailableIfNotDoRequest() {
    return AnyInterstitialReady();
}
bool AdsManager::RewardedAdAvailable() {
    return (admob && admob->HasRewarded(false)) || (applovin && applovin->HasRewarded(false));
}
bool AdsManager::RewardedAdAvailableIfNotDoRequest() {
    return (admob && admob->HasRewarded(true)) || (applovin && applovin->HasRewarded(true));
}

std::optional<AdCallLocation> AdsManager::GetLastCallLocation(AdType type) const {
    switch (type) {
        case AdType::Banner:
            return lastBannerCallLocation;
        case AdType::Mrec:
            return lastMrecCallLocation;
        case AdType::Interstitial:
            return lastInterCallLocation;
        case AdType::Rewarded:
            return lastRewardedCallLocation;
        case AdType::AppOpen:
            return lastAppOpenCallLocation;
        case AdType::NativeAd:
            return lastNativeAdCallLocation;
        // Audio, CollapsableBanner and Undefined end up here, so callers must be ready for an
        // empty result.
        default:
            return std::nullopt;
    }
}

// [SECTION] pause and the ad buttons

void AdsManager::OnApplicationPause(bool paused) {
    if (!_live || !adsSettings) return;
    // ShowingAppOpen also covers the seconds after an app-open ad has closed, so the pause and
    // return caused by that ad do not lead to another one.
    if (Time::time() < kAppOpenLaunchGrace || ShowingAppOpen) return;
    V::LogDebug(text::Format("Application Paused: {0}", paused));
    // Only the return counts; going to the background just writes the log line.
    if (!paused) ShowAppOpen(AdCallLocation::AppUnpause);
}

void AdsManager::PauseAdButtonCheck(float seconds) {
    CanCheckAdButtonAdAvailability = false;
    Invoke("EnableAdButtonAdAvailabilityCheck", seconds);
}

void AdsManager::EnableAdButtonAdAvailabilityCheck() {
    CanCheckAdButtonAdAvailability = true;
}

void AdsManager::ReleaseAppOpenAgain() {
    ShowingAppOpen = false;
}

}  // namespace VantrelMonetization::AdsManagement
