/*
 * Drives the AppLovin MAX SDK through its static calls and passes what happens to AdsManager.
 * Initialize only starts the SDK; the started event then marks the adapter ready, creates the ad
 * views, subscribes the format handlers and asks for the first loads. From then on a full-screen
 * ad that closes or fails to show triggers the next load and a dismissal call to the controller.
 * The visible flags for banner and MREC are kept both here and as statics on AdsManager. Handlers
 * hold a raw pointer to the adapter, so OnDestroy detaches them all.
 */
#include "monetization/AdsManagement/AdNetworkAppLovin.h"

#include <algorithm>

#include "engine/platform/Application.h"
#include "monetization/AdsManagement/AdNetworkAdmob.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/VT_Extensions.h"

namespace VantrelMonetization::AdsManagement {

using namespace sdk::applovin;
using V = VT_Extensions;

namespace {
constexpr float kBannerWidth = 320.0f;
constexpr float kMrecHalfWidth = 150.0f;
constexpr float kMrecHeight = 250.0f;
// Bounds the creative-to-request map, which would otherwise gain an entry for each new creative
// shown in a session.
constexpr size_t kRememberedCreatives = 8;
}  // namespace

// Null when there is no manager or it has no settings, so callers test the result. The manager
// keeps ownership; fetch the pointer again for each use instead of storing it.
const AdsSetting* AdNetworkAppLovin::Settings() const {
    AdsManager* m = AdsManager::Instance.Get();
    return m ? m->adsSettings.get() : nullptr;
}

// [SECTION] start-up

void AdNetworkAppLovin::Initialize() {
    // _starting covers the gap between InitializeSdk and the started event, when isInitialized is
    // still false and a second call would subscribe and start again.
    if (isInitialized || _starting) return;
    const AdsSetting* s = Settings();
    if (!s) return;
    // Set only once settings were found, so a call made before they exist can be repeated later.
    _starting = true;
    _adCountsPerType.assign(kAdTypeCount, 0);
    if (s->testAds && !s->maxTestGoogleAdvIds.empty())
        MaxSdk::SetTestDeviceAdvertisingIdentifiers(s->maxTestGoogleAdvIds);
    // The ids must be in place before the SDK starts, because the started handler creates views
    // and requests loads with them.
    AssignIDs();
    // Subscribed ahead of InitializeSdk so that the started event cannot fire unheard.
    MaxSdkCallbacks::OnSdkInitializedEvent.Add(this, "started",
                                               [this](const SdkConfiguration&) { OnSdkInitialized(); });
    MaxSdk::SetSdkKey(s->maxSDKKey);
    MaxSdk::InitializeSdk();
    V::LogDebug("Applovin: Initializing");
    _lastBannerLoadedNetwork = "Undefined";
    _lastMrecLoadedNetwork = "Undefined";
    PrepareRevenueTemplates("applovin_max_sdk", "AppLovin", "default", "Applovin");
}

void AdNetworkAppLovin::AssignIDs() {
    const AdsSetting* s = Settings();
    if (!s) return;
    _interstitialID = s->maxInterstitial;
    _rewardedID = s->maxRewarded;
    _bannerID = s->maxBanner;
    _appOpenID = s->maxAppOpen;
    _mrecID = s->maxMrecId;
}

void AdNetworkAppLovin::OnSdkInitialized() {
    // isInitialized has to be true before the calls below: the banner and MREC set-up return early
    // without it, and the load requests of the other formats are dropped.
    _starting = false;
    isInitialized = true;
    V::LogDebug("Applovin: Initialized");
    const AdsSetting* s = Settings();
    // With the AdMob collapsible banner in use no MAX banner is created or subscribed. Missing
    // settings do not skip the call here, but InitializeBanner then returns by itself.
    if (!s || !s->useAdmobCollapsableBanner) InitializeBanner();
    InitializeMRec();
    InitializeAppOpen();
    InitializeRewardedAds();
    InitializeInterstitialAds();
    // Raised last, so listeners run after the set-up of the formats has been gone through.
    AdsManager::OnApplovinInitSuccess.Invoke();
}

void AdNetworkAppLovin::OnDisable() {
    // Only the started handler goes, and only after start-up is over; disabling the adapter while
    // the SDK is starting leaves that handler waiting. Format handlers stay until OnDestroy.
    if (isInitialized) MaxSdkCallbacks::OnSdkInitializedEvent.RemoveAll(this);
}

void AdNetworkAppLovin::OnDestroy() {
    DetachAll();
}

// The event objects are static and outlive the adapter, while the handlers capture this. A
// subscription to a further event needs its removal added here, or it would call into a destroyed
// object.
void AdNetworkAppLovin::DetachAll() {
    MaxSdkCallbacks::OnSdkInitializedEvent.RemoveAll(this);
    for (auto* e : {&MaxSdkCallbacks::Banner, &MaxSdkCallbacks::MRec}) {
        e->OnAdLoadedEvent.RemoveAll(this);
        e->OnAdRevenuePaidEvent.RemoveAll(this);
    }
    // The cast gives the braced list one element type, which the loop needs to deduce it. Rewarded
    // has one event beyond the shared set, removed separately below.
    for (MaxSdkCallbacks::FullScreenEvents* e :
         {static_cast<MaxSdkCallbacks::FullScreenEvents*>(&MaxSdkCallbacks::Rewarded), &MaxSdkCallbacks::Interstitial,
          &MaxSdkCallbacks::AppOpen}) {
        e->OnAdLoadedEvent.RemoveAll(this);
        e->OnAdDisplayedEvent.RemoveAll(this);
        e->OnAdDisplayFailedEvent.RemoveAll(this);
        e->OnAdHiddenEvent.RemoveAll(this);
        e->OnAdRevenuePaidEvent.RemoveAll(this);
    }
    MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.RemoveAll(this);
}

// [SECTION] banner

void AdNetworkAppLovin::InitializeBanner() {
    if (!isInitialized) {
        V::LogDebug("Applovin: Not Initialized in Banner Request");
        return;
    }
    const AdsSetting* s = Settings();
    if (!s) return;
    // Both handlers are attached before CreateBanner, so the first load is not missed.
    MaxSdkCallbacks::Banner.OnAdRevenuePaidEvent.Add(
        this, "revenue", [this](const std::string& unit, const AdInfo& info) { ReportRevenue_Applovin(unit, info); });
    MaxSdkCallbacks::Banner.OnAdLoadedEvent.Add(
        this, "loaded", [this](const std::string&, const AdInfo& info) { OnBannerLoaded(info); });
    V::LogDebug("Applovin: Initializing & Creating Banner");
    MaxSdk::CreateBanner(_bannerID, s->applovinBannerPos);
    MaxSdk::SetBannerWidth(_bannerID, kBannerWidth);
    MaxSdk::SetBannerBackgroundColor(_bannerID, Color(0, 0, 0, 0));
}

void AdNetworkAppLovin::OnBannerLoaded(const AdInfo& info) {
    // Recorded even when the banner is not shown from here, so it comes before the early return.
    _lastBannerLoadedNetwork = info.NetworkName;
    const AdsSetting* s = Settings();
    AdsManager* m = AdsManager::Instance.Get();
    // Only the banner network's own banner may come on screen, and only through the
    // controller, which knows about the MREC, the block and the introduction level.
    if (!s || !m || s->bannerAdSdkType != AdSdkType::Applovin || s->useAdmobCollapsableBanner) return;
    m->CheckShowBannerOnLoad();
    if (AdsManager::BannerIsVisible) m->ShowBanner(m->lastBannerCallLocation);
}

void AdNetworkAppLovin::ShowBanner() {
    V::LogDebug("Applovin: Banner Called");
    if (!isInitialized) {
        V::LogDebug("Applovin : Not initialized");
        return;
    }
    if (_bannerStatus) {
        V::LogError("Banner is already visible, still trying to show it");
        return;
    }
    V::LogDebug("Applovin: Showing Banner (Banner should be visible now)");
    // The adapter's own flag and the controller's static one change together. The checks above
    // keep both untouched when the SDK is not ready or the banner is already up.
    _bannerStatus = true;
    AdsManager::BannerIsVisible = true;
    MaxSdk::ShowBanner(_bannerID);
}

void AdNetworkAppLovin::HideBanner() {
    if (!_bannerStatus) {
        V::LogError("Banner is not visible, still trying to Hide it");
        return;
    }
    V::LogDebug("Applovin: Hiding Banner");
    _bannerStatus = false;
    AdsManager::BannerIsVisible = false;
    MaxSdk::HideBanner(_bannerID);
}

void AdNetworkAppLovin::DestroyBanner() {
    if (!_bannerStatus) {
        V::LogError("Banner is not visible, still trying to Destroy it");
        return;
    }
    _bannerStatus = false;
    MaxSdk::DestroyBanner(_bannerID);
}

// [SECTION] MREC

void AdNetworkAppLovin::CustomMrecPoint(float pX, float pY, float W, float H, float S, float d, float& x, float& y) {
    // Turns fractions of the screen into a point, dividing pixels by density, which must not be
    // zero. With W=1080, H=2400, S=2300, d=3 and both fractions 0.5, x = 180 - 75 = 105, a = 75
    // and y = 400 + 125 + 75 - 75 = 525.
    x = pX * W / d - kMrecHalfWidth * pX;
    float a = d * (H - S) * 0.25f;
    // Only the safe-area term uses the clamped fraction. That term runs from -a at 0 through zero
    // at 0.5 to +a at 1, so it never exceeds a in either direction.
    float c = std::clamp(pY, 0.0f, 1.0f);
    y = pY * H / d + kMrecHeight * pY + c * 2.0f * a - a;
}

void AdNetworkAppLovin::InitializeMRec() {
    if (!isInitialized) {
        V::LogDebug("Applovin: Not Initialized in MREC Request");
        return;
    }
    const AdsSetting* s = Settings();
    if (!s) return;
    MaxSdkCallbacks::MRec.OnAdRevenuePaidEvent.Add(
        this, "revenue", [this](const std::string& unit, const AdInfo& info) { ReportRevenue_Applovin(unit, info); });
    MaxSdkCallbacks::MRec.OnAdLoadedEvent.Add(
        this, "loaded", [this](const std::string&, const AdInfo& info) { _lastMrecLoadedNetwork = info.NetworkName; });
    V::LogDebug("Applovin: Initializing & Creating MRec");
    if (s->useCustomApplovinMrecPos) {
        float x = 0, y = 0;
        CustomMrecPoint(s->screenRectPointX, s->screenRectPointY, static_cast<float>(Screen::width()),
                        static_cast<float>(Screen::height()), Screen::safeArea().height,
                        MaxSdkUtils::GetScreenDensity(), x, y);
        MaxSdk::CreateMRec(_mrecID, x, y);
    } else {
        MaxSdk::CreateMRec(_mrecID, s->applovinMrecPos);
    }
}

void AdNetworkAppLovin::ShowMrec() {
    V::LogDebug("Applovin: Mrec Called");
    if (!isInitialized) {
        V::LogDebug("Applovin : Not initialized");
        return;
    }
    // A repeated call is ignored quietly, so the banners are not hidden a second time.
    if (_mrecStatus) return;
    // Banners are taken down before the MREC is flagged and shown, so the two do not share the
    // screen.
    if (AdsManager* m = AdsManager::Instance.Get()) m->HideAllBanners(true, false);
    _mrecStatus = true;
    AdsManager::MrecIsVisible = true;
    MaxSdk::ShowMRec(_mrecID);
}

void AdNetworkAppLovin::HideMrec() {
    if (!_mrecStatus) return;
    V::LogDebug("Applovin: Hiding MREC");
    _mrecStatus = false;
    AdsManager::MrecIsVisible = false;
    MaxSdk::HideMRec(_mrecID);
}

void AdNetworkAppLovin::DestroyMrec() {
    if (!_mrecStatus) {
        V::LogError("MREC is not visible, still trying to Destroy it");
        return;
    }
    _mrecStatus = false;
    MaxSdk::DestroyMRec(_mrecID);
}

// [SECTION] app open

void AdNetworkAppLovin::InitializeAppOpen() {
    auto& e = MaxSdkCallbacks::AppOpen;
    // Runs on each load, not just the first; whether this one matters is left to the controller.
    e.OnAdLoadedEvent.Add(this, "loaded", [](const std::string&, const AdInfo&) {
        if (AdsManager* m = AdsManager::Instance.Get()) m->CheckFirstTimeAppOpen();
    });
    e.OnAdHiddenEvent.Add(this, "hidden", [this](const std::string&, const AdInfo&) {
        // The next ad is requested before the controller hears of the close.
        LoadAppOpen();
        if (AdsManager* m = AdsManager::Instance.Get()) m->AppOpenDismissed();
    });
    // A show that fails ends like a close, so the app-open flag is released again.
    e.OnAdDisplayFailedEvent.Add(this, "failed", [this](const std::string&, const ErrorInfo&, const AdInfo&) {
        LoadAppOpen();
        if (AdsManager* m = AdsManager::Instance.Get()) m->AppOpenDismissed();
    });
    e.OnAdRevenuePaidEvent.Add(
        this, "revenue", [this](const std::string& unit, const AdInfo& info) { ReportRevenue_Applovin(unit, info); });
    LoadAppOpen();
}

void AdNetworkAppLovin::LoadAppOpen() {
    V::LogDebug("Applovin: Loading App open");
    if (isInitialized)
        MaxSdk::LoadAppOpenAd(_appOpenID);
    else
        V::LogDebug("Applovin : Not Initialized");
}

void AdNetworkAppLovin::ShowAppOpen() {
    V::LogDebug("Applovin: Show App open Called");
    // Keeps a second app-open ad from being started while the controller's flag says one is
    // showing.
    if (AdsManager::ShowingAppOpen) return;
    if (!isInitialized) {
        V::LogDebug("Applovin : Not Initialized");
        return;
    }
    AdsManager* m = AdsManager::Instance.Get();
    if (MaxSdk::IsAppOpenAdReady(_appOpenID)) {
        V::LogDebug("Applovin: Showing App open");
        if (m) m->HideAllBanners(true, true);
        MaxSdk::ShowAppOpenAd(_appOpenID);
        return;
    }
    V::LogDebug("Applovin: App open not ready");
    // Requests an ad for a later call; this call does not wait for it. The present chance goes to
    // AdMob instead, but only when AppLovin is the configured app-open network and no app-open ad
    // is showing.
    LoadAppOpen();
    const AdsSetting* s = Settings();
    if (s && s->appOpenSdkType == AdSdkType::Applovin && !AdsManager::ShowingAppOpen && m && m->admob)
        m->admob->ShowAppOpen();
}

// [SECTION] rewarded

void AdNetworkAppLovin::InitializeRewardedAds() {
    auto& e = MaxSdkCallbacks::Rewarded;
    e.OnAdDisplayedEvent.Add(this, "displayed", [this](const std::string&, const AdInfo& info) {
        // Ties the creative to the request that showed it. If request 7 showed creative A and
        // request 8 follows, a late event for A still resolves to 7.
        _rewardedRequestByCreative[info.CreativeIdentifier] = _rewardedShowRequest;
        while (_rewardedRequestByCreative.size() > kRememberedCreatives)
            _rewardedRequestByCreative.erase(_rewardedRequestByCreative.begin());
    });
    e.OnAdReceivedRewardEvent.Add(this, "reward", [this](const std::string&, const Reward&, const AdInfo& info) {
        // The request is looked up now, not inside the deferred work, because another show could
        // change the stored request by then.
        int id = RewardedRequestFor(info);
        heavyMethod2.Run(this, [id] {
            if (AdsManager* m = AdsManager::Instance.Get()) m->OnRewardedAdDismissed(true, id);
        });
    });
    e.OnAdRevenuePaidEvent.Add(
        this, "revenue", [this](const std::string& unit, const AdInfo& info) { ReportRevenue_Applovin(unit, info); });
    // A rewarded ad that was watched and closed reports twice for the same id: true from the
    // reward handler and false from here. They run through separate deferrals, so the controller
    // has to cope with both calls.
    e.OnAdHiddenEvent.Add(this, "hidden", [this](const std::string&, const AdInfo& info) {
        int id = RewardedRequestFor(info);
        heavyMethod.Run(this, [this, id] {
            RequestRewardedAd();
            if (AdsManager* m = AdsManager::Instance.Get()) m->OnRewardedAdDismissed(false, id);
        });
    });
    // A show that fails is a close without reward.
    e.OnAdDisplayFailedEvent.Add(this, "failed", [this](const std::string&, const ErrorInfo&, const AdInfo&) {
        // Uses the latest show request directly, since the creative is recorded only by the
        // displayed event. Nothing is deferred here.
        int id = _rewardedShowRequest;
        RequestRewardedAd();
        if (AdsManager* m = AdsManager::Instance.Get()) m->OnRewardedAdDismissed(false, id);
    });
    RequestRewardedAd();
}

int AdNetworkAppLovin::RewardedRequestFor(const AdInfo& info) const {
    auto it = _rewardedRequestByCreative.find(info.CreativeIdentifier);
    // A creative that was never recorded, or was dropped from the map, counts as belonging to the
    // latest show.
    return it != _rewardedRequestByCreative.end() ? it->second : _rewardedShowRequest;
}

void AdNetworkAppLovin::RequestRewardedAd() {
    if (isInitialized) MaxSdk::LoadRewardedAd(_rewardedID);
}

bool AdNetworkAppLovin::HasRewarded(bool doRequest) {
    if (!isInitialized) return false;
    bool ready = MaxSdk::IsRewardedAdReady(_rewardedID);
    // Asking can start a load, yet the answer still describes the moment of the call; a later call
    // sees the loaded ad.
    if (!ready && doRequest) RequestRewardedAd();
    return ready;
}

void AdNetworkAppLovin::ShowRewardedAd(int requestId) {
    if (!HasRewarded(true)) V::LogError("Rewarded Ad is not available");
    if (!isInitialized) return;
    // Stored before the show because the displayed and failed handlers read it.
    _rewardedShowRequest = requestId;
    MaxSdk::ShowRewardedAd(_rewardedID);
}

// [SECTION] interstitial

void AdNetworkAppLovin::InitializeInterstitialAds() {
    auto& e = MaxSdkCallbacks::Interstitial;
    e.OnAdHiddenEvent.Add(this, "hidden", [this](const std::string&, const AdInfo&) {
        // The controller is told first and the reload follows, and the reload happens even without
        // a manager.
        if (AdsManager* m = AdsManager::Instance.Get()) m->InterstitialDismissed();
        RequestInterstitial();
    });
    // A show that fails ends like a close.
    e.OnAdDisplayFailedEvent.Add(this, "failed", [this](const std::string&, const ErrorInfo&, const AdInfo&) {
        if (AdsManager* m = AdsManager::Instance.Get()) m->InterstitialDismissed();
        RequestInterstitial();
    });
    e.OnAdRevenuePaidEvent.Add(
        this, "revenue", [this](const std::string& unit, const AdInfo& info) { ReportRevenue_Applovin(unit, info); });
    RequestInterstitial();
}

void AdNetworkAppLovin::RequestInterstitial() {
    if (isInitialized) MaxSdk::LoadInterstitial(_interstitialID);
}

bool AdNetworkAppLovin::HasInterstitial(bool doRequest) {
    if (!isInitialized) return false;
    bool ready = MaxSdk::IsInterstitialReady(_interstitialID);
    if (!ready && doRequest) RequestInterstitial();
    return ready;
}

void AdNetworkAppLovin::ShowInterstitial() {
    // Readiness is not checked here; callers ask HasInterstitial for that.
    if (isInitialized) MaxSdk::ShowInterstitial(_interstitialID);
}

}  // namespace VantrelMonetization::AdsManagement
