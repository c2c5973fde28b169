/*
 * Starts the AdMob SDK and keeps one interstitial, one rewarded and one app-open ad loaded ahead
 * of use. For each format a request picks a unit by index, releases the old ad and loads a new
 * one; the load handler stores the ad or moves on to another unit, and the close handler requests
 * a replacement and reports to AdsManager. A loading flag per format prevents overlapping loads.
 * SDK callbacks after start-up pass through the event executor, so ad state changes in the update,
 * and each checks that the adapter still exists.
 */
#include "monetization/AdsManagement/AdNetworkAdmob.h"

#include "engine/core/StringFormat.h"
#include "engine/prefs/PlayerPrefs.h"
#include "monetization/AdsManagement/AdNetworkAppLovin.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/VT_Extensions.h"

namespace VantrelMonetization::AdsManagement {

using namespace sdk::admob;
using V = VT_Extensions;

std::vector<std::string> AdNetworkAdmob::DefaultConsentCountries() {
    return {"AL", "AD", "AM", "AT", "AZ", "BY", "BE", "BG", "BA", "CH", "CY", "CZ", "DE", "DK", "EE", "ES",
            "FI", "FR", "GB", "GE", "GR", "HR", "HU", "IS", "IE", "IT", "LV", "LI", "LT", "LU", "MT", "MD",
            "MC", "ME", "NL", "NO", "PL", "PT", "RO", "RU", "SM", "RS", "SK", "SI", "SE", "UA", "XK"};
}

// Null when there is no manager or it has no settings; the request methods then return without
// loading anything.
const AdsSetting* AdNetworkAdmob::Settings() const {
    AdsManager* m = AdsManager::Instance.Get();
    return m ? m->adsSettings.get() : nullptr;
}

// Defers work to the SDK's next update and drops it if the adapter has been destroyed meanwhile.
// The work receives the adapter as an argument, so it should use that reference and not a captured
// this.
void AdNetworkAdmob::Post(std::function<void(AdNetworkAdmob&)> work) {
    Ref<AdNetworkAdmob> self(this);
    MobileAdsEventExecutor::ExecuteInUpdate([self, work = std::move(work)] {
        if (AdNetworkAdmob* a = self.Get()) work(*a);
    });
}

std::optional<std::string> AdNetworkAdmob::UnitFor(AdType type, const std::vector<std::string>& list, int index) const {
    const AdsSetting* s = Settings();
    if (!s) return std::nullopt;
    // Test mode ignores both the list and the index, so requests work even with empty unit lists.
    if (s->testAds) return V::GetAdmobTestID(type);
    // With two units, index 2 gives none, and so does an empty entry; the caller then makes no
    // request and leaves its current ad alone.
    if (index < 0 || index >= static_cast<int>(list.size()) || list[static_cast<size_t>(index)].empty())
        return std::nullopt;
    return list[static_cast<size_t>(index)];
}

// Works for any ad type that has these four events. Handlers are removed before Destroy, so the
// old ad cannot trigger a close or reload that belongs to its successor. The pointer is left null,
// which the readiness checks treat as no ad held.
template <class Ad>
void AdNetworkAdmob::ReleaseAd(std::shared_ptr<Ad>& ad) {
    if (!ad) return;
    ad->OnAdFullScreenContentOpened.RemoveAll(this);
    ad->OnAdFullScreenContentClosed.RemoveAll(this);
    ad->OnAdFullScreenContentFailed.RemoveAll(this);
    ad->OnAdPaid.RemoveAll(this);
    ad->Destroy();
    ad.reset();
}

// [SECTION] start-up

void AdNetworkAdmob::Initialize() {
    // _initializing covers the time between this call and the SDK's answer, during which
    // isInitialized is still false.
    if (isInitialized || _initializing) return;
    _initializing = true;
    PrepareRevenueTemplates("admob_sdk", "Admob", "Simple Admob", "Simple_Admob");
    // Written when the start is attempted, not when it succeeds; from the next launch on,
    // ShowConsentAndInitialize comes straight here.
    PlayerPrefs::SetInt("AlwaysInitializeAdmob", 1);
    V::LogDebug("Admob: Initializing");
    SetConfigurations();
    Ref<AdNetworkAdmob> self(this);
    MobileAds::Initialize([self](const InitializationStatus&) {
        AdNetworkAdmob* a = self.Get();
        if (!a) return;
        a->_initializing = false;
        // Set before the success event, so listeners that ask for an ad get past the isInitialized
        // checks.
        a->isInitialized = true;
        V::LogDebug("Admob: Initialized");
        a->RequestRewardedAd();
        const AdsSetting* s = a->Settings();
        // Only one of the two banner kinds is loaded at start, as they share the unit list and its
        // index.
        if (s && s->useAdmobCollapsableBanner)
            a->RequestCollapsableBanner();
        else
            a->RequestBanner();
        a->RequestInterstitial();
        a->RequestAppOpenAd();
        AdsManager::OnAdmobInitSuccess.Invoke();
    });
}

void AdNetworkAdmob::SetConfigurations() {
    MobileAds::SetRequestConfiguration(RequestConfiguration{});
}

// [SECTION] readiness

bool AdNetworkAdmob::HasInterstitial(bool doRequest) {
    if (!isInitialized) return false;
    // A held ad that can no longer be shown is replaced when doRequest is set. The answer is still
    // false then, because the new ad arrives in a later update; ask again to learn of it.
    if (_interstitialAd) {
        bool ready = _interstitialAd->CanShowAd();
        if (ready || !doRequest) return ready;
        RequestInterstitial();
        return false;
    }
    if (doRequest) RequestInterstitial();
    return false;
}

bool AdNetworkAdmob::HasRewarded(bool doRequest) {
    if (!isInitialized) return false;
    // Same rule as for interstitials: doRequest false only looks, while true also starts a load if
    // nothing can be shown.
    if (_rewardedAd) {
        bool ready = _rewardedAd->CanShowAd();
        if (ready || !doRequest) return ready;
        RequestRewardedAd();
        return false;
    }
    if (doRequest) RequestRewardedAd();
    return false;
}

// [SECTION] interstitial

void AdNetworkAdmob::RequestInterstitial() {
    if (_interLoading) return;  // one load of a format at a time
    const AdsSetting* s = Settings();
    if (!s) return;
    auto unit = UnitFor(AdType::Interstitial, s->interstitialIds, _interIndex);
    if (!unit) return;
    _interImp = AdmobImpressionData(*unit, AdType::Interstitial);
    // The old ad is released before its replacement is known to load, so a failed load leaves no
    // interstitial held.
    ReleaseAd(_interstitialAd);
    _interLoading = true;
    Ref<AdNetworkAdmob> self(this);
    InterstitialAd::Load(*unit, NewAdRequest(),
                         [self](std::shared_ptr<InterstitialAd> ad, const std::optional<LoadAdError>& e) {
                             // Reduced to a bool here, because the error is a reference passed to
                             // this callback and the posted work runs after the callback has
                             // returned.
                             bool failed = e.has_value() || !ad;
                             MobileAdsEventExecutor::ExecuteInUpdate([self, ad, failed] {
                                 if (self) self->OnInterstitialLoaded(ad, failed);
                             });
                         });
}

// A failure tries the next unit. With two ids, the first failure moves the index to 1 and requests
// again; the second gives 2, which resets it to 0 and stops, and the next HasInterstitial(true)
// starts over. The loading flag is cleared first so that the nested request is not refused.
void AdNetworkAdmob::OnInterstitialLoaded(std::shared_ptr<InterstitialAd> ad, bool failed) {
    _interLoading = false;
    const AdsSetting* s = Settings();
    if (failed) {
        ++_interIndex;
        if (s && _interIndex < static_cast<int>(s->interstitialIds.size()))
            RequestInterstitial();
        else
            _interIndex = 0;
        return;
    }
    _interstitialAd = ad;
    ad->OnAdFullScreenContentClosed.Add(this, "closed",
                                        [this] { Post([](AdNetworkAdmob& a) { a.OnInterstitialClosed(); }); });
    // A show that fails ends like a close: the controller must not wait for an ad that never came.
    ad->OnAdFullScreenContentFailed.Add(
        this, "failed", [this](const AdError&) { Post([](AdNetworkAdmob& a) { a.OnInterstitialClosed(); }); });
    ad->OnAdPaid.Add(this, "paid", [this](const AdValue& v) {
        Post([v](AdNetworkAdmob& a) { a.ReportRevenue_Admob(v, a._interImp); });
    });
}

void AdNetworkAdmob::OnInterstitialClosed() {
    // The manager hears of the close before the reload starts; the request below then releases the
    // finished ad.
    if (AdsManager* m = AdsManager::Instance.Get()) m->InterstitialDismissed();
    _interIndex = 0;
    RequestInterstitial();
}

void AdNetworkAdmob::ShowInterstitial() {
    // With no ad held, nothing is shown and no dismissal is reported, so callers should check
    // HasInterstitial first.
    if (_interstitialAd) _interstitialAd->Show();
}

// [SECTION] rewarded

void AdNetworkAdmob::RequestRewardedAd() {
    if (_rewardLoading) return;
    const AdsSetting* s = Settings();
    if (!s) return;
    auto unit = UnitFor(AdType::Rewarded, s->rewardedIds, _rewardIndex);
    if (!unit) return;
    _rewardedImp = AdmobImpressionData(*unit, AdType::Rewarded);
    ReleaseAd(_rewardedAd);
    _rewardLoading = true;
    Ref<AdNetworkAdmob> self(this);
    RewardedAd::Load(*unit, NewAdRequest(),
                     [self](std::shared_ptr<RewardedAd> ad, const std::optional<LoadAdError>& e) {
                         bool failed = e.has_value() || !ad;
                         MobileAdsEventExecutor::ExecuteInUpdate([self, ad, failed] {
                             if (self) self->OnRewardedLoaded(ad, failed);
                         });
                     });
}

void AdNetworkAdmob::OnRewardedLoaded(std::shared_ptr<RewardedAd> ad, bool failed) {
    _rewardLoading = false;
    const AdsSetting* s = Settings();
    if (failed) {
        // Steps through rewardedIds as interstitials do, stopping after the last unit with the
        // index back at 0.
        ++_rewardIndex;
        if (s && _rewardIndex < static_cast<int>(s->rewardedIds.size()))
            RequestRewardedAd();
        else
            _rewardIndex = 0;
        return;
    }
    _rewardedAd = ad;
    // Only the paid handler is added at load time; close and failure need a request id, which is
    // known only when the ad is shown.
    ad->OnAdPaid.Add(this, "paid", [this](const AdValue& v) {
        Post([v](AdNetworkAdmob& a) { a.ReportRevenue_Admob(v, a._rewardedImp); });
    });
}

void AdNetworkAdmob::ShowRewardedAd(int requestId) {
    if (!_rewardedAd) {
        // Without an ad the request is still answered, as unrewarded, and a new load begins.
        // Posting it means the answer comes in an update and not from inside this call.
        Post([requestId](AdNetworkAdmob& a) { a.OnRewardedClosed(requestId); });
        return;
    }
    // The close and the reward carry the identity of the request that showed this ad.
    _rewardedAd->OnAdFullScreenContentClosed.Add(
        this, "closed", [this, requestId] { Post([requestId](AdNetworkAdmob& a) { a.OnRewardedClosed(requestId); }); });
    // A failed show takes the same path as a close, so the request identified by requestId still
    // gets its answer.
    _rewardedAd->OnAdFullScreenContentFailed.Add(this, "failed", [this, requestId](const AdError&) {
        Post([requestId](AdNetworkAdmob& a) { a.OnRewardedClosed(requestId); });
    });
    Ref<AdNetworkAdmob> self(this);
    // An ad watched to the reward reports twice with the same id: true from here and false from
    // OnRewardedClosed. The id is what ties the two to one request.
    _rewardedAd->Show([self, requestId](const Reward&) {
        MobileAdsEventExecutor::ExecuteInUpdate([self, requestId] {
            if (!self) return;
            if (AdsManager* m = AdsManager::Instance.Get()) m->OnRewardedAdDismissed(true, requestId);
        });
    });
}

void AdNetworkAdmob::OnRewardedClosed(int requestId) {
    // Each finished ad sends the next load back to the first unit; the request also releases the
    // ad that was just closed.
    _rewardIndex = 0;
    RequestRewardedAd();
    if (AdsManager* m = AdsManager::Instance.Get()) m->OnRewardedAdDismissed(false, requestId);
}

// [SECTION] app open

void AdNetworkAdmob::RequestAppOpenAd() {
    if (_loadingAppOpen) return;
    const AdsSetting* s = Settings();
    if (!s) return;
    auto unit = UnitFor(AdType::AppOpen, s->appOpenIds, _appOpenIndex);
    if (!unit) return;
    _appOpenImp = AdmobImpressionData(*unit, AdType::AppOpen);
    ReleaseAd(_appOpenAd);
    V::LogDebug("Admob: Loading App open");
    _loadingAppOpen = true;
    Ref<AdNetworkAdmob> self(this);
    AppOpenAd::Load(*unit, ScreenOrientation::LandscapeLeft, NewAdRequest(),
                    [self](std::shared_ptr<AppOpenAd> ad, const std::optional<LoadAdError>& e) {
                        // Carries the whole error by value, because OnAppOpenLoaded logs its
                        // message after this callback has ended.
                        MobileAdsEventExecutor::ExecuteInUpdate([self, ad, e] {
                            if (self) self->OnAppOpenLoaded(ad, e);
                        });
                    });
}

void AdNetworkAdmob::OnAppOpenLoaded(std::shared_ptr<AppOpenAd> ad, const std::optional<LoadAdError>& error) {
    _loadingAppOpen = false;
    if (error || !ad) {
        V::LogDebug("Admob: App open Not Loaded");
        if (error) V::LogDebug(text::Format("App open error is {0}", error->GetMessage()));
        if (ad) V::LogDebug(text::Format("App open responseInfo is {0}", ad->GetResponseInfo().ToString()));
        LoadNextAppOpen();
        return;
    }
    V::LogDebug("Admob: App open Loaded");
    _appOpenAd = ad;
    ad->OnAdFullScreenContentOpened.Add(this, "opened",
                                        [this] { Post([](AdNetworkAdmob& a) { a._mIsShowingAppOpenAd = true; }); });
    ad->OnAdFullScreenContentFailed.Add(
        this, "failed", [this](const AdError&) { Post([](AdNetworkAdmob& a) { a.OnAppOpenFailedToPresent(); }); });
    ad->OnAdFullScreenContentClosed.Add(this, "closed",
                                        [this] { Post([](AdNetworkAdmob& a) { a.OnAppOpenClosed(); }); });
    ad->OnAdPaid.Add(this, "paid", [this](const AdValue& v) {
        Post([v](AdNetworkAdmob& a) { a.ReportRevenue_Admob(v, a._appOpenImp); });
    });
    // A success clears the retry count, so the next run of failures gets the full number of tries.
    _currentAppOpenLoadingTry = 0;
    // Called once the ad is stored, so the manager can show it straight away.
    if (AdsManager* m = AdsManager::Instance.Get()) m->CheckFirstTimeAppOpen();
}

// Unlike the other formats, the index wraps round and the try counter ends the loop. With two ids
// it goes 0, 1, 0, 1 until _currentAppOpenLoadingTry reaches _maxAppOpenLoadingTries; after that
// no request is made until ShowAppOpen resets the counter.
void AdNetworkAdmob::LoadNextAppOpen() {
    ++_appOpenIndex;
    V::LogDebug(text::Format("Loading Next App open : Index: {0}", _appOpenIndex));
    DestroyAppOpen();
    const AdsSetting* s = Settings();
    if (!s || _appOpenIndex >= static_cast<int>(s->appOpenIds.size())) _appOpenIndex = 0;
    if (_currentAppOpenLoadingTry < _maxAppOpenLoadingTries) {
        ++_currentAppOpenLoadingTry;
        RequestAppOpenAd();
    }
}

void AdNetworkAdmob::DestroyAppOpen() {
    V::LogDebug("Admob: Destroying App open");
    // Cleared even when no ad is held, since ShowAppOpen refuses to run while this flag is set.
    _mIsShowingAppOpenAd = false;
    ReleaseAd(_appOpenAd);
}

void AdNetworkAdmob::OnAppOpenFailedToPresent() {
    LoadNextAppOpen();
    // The ad never came on screen: give the banners back and release the app-open flag.
    if (AdsManager* m = AdsManager::Instance.Get()) m->AppOpenDismissed();
}

void AdNetworkAdmob::OnAppOpenClosed() {
    // A normal close starts again from the first unit, whereas a failed show moves to the next one
    // through LoadNextAppOpen.
    _appOpenIndex = 0;
    DestroyAppOpen();
    RequestAppOpenAd();
    if (AdsManager* m = AdsManager::Instance.Get()) m->AppOpenDismissed();
}

void AdNetworkAdmob::ShowAppOpen() {
    V::LogDebug("Admob: Show App open Called");
    if (AdsManager::ShowingAppOpen) return;
    if (!isInitialized || _mIsShowingAppOpenAd) {
        V::LogDebug("Admob: Either Not Initialized or Already Showing App open");
        return;
    }
    // Remembered before Show, so the fallback below depends on whether an ad was held at the call
    // and not on what showing it does to _appOpenAd.
    bool held = static_cast<bool>(_appOpenAd);
    if (held) {
        V::LogDebug("Admob: Showing App open");
        if (AdsManager* m = AdsManager::Instance.Get()) m->HideAllBanners(true, true);
        _appOpenAd->Show();
    } else if (!_loadingAppOpen) {
        V::LogDebug("Admob: App open was null");
        // An explicit request to show gives loading a fresh set of tries, even if earlier ones
        // were used up.
        _currentAppOpenLoadingTry = 0;
        RequestAppOpenAd();
    }
    const AdsSetting* s = Settings();
    AdsManager* m = AdsManager::Instance.Get();
    // With no AdMob ad in hand, AppLovin is asked to fill this opening, provided AdMob is the
    // chosen app-open network. The AdMob load goes on and serves a later call.
    if (!held && s && s->appOpenSdkType == AdSdkType::Admob && !AdsManager::ShowingAppOpen && m && m->applovin)
        m->applovin->ShowAppOpen();
}

}  // namespace VantrelMonetization::AdsManagement
