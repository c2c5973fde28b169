#pragma once
// The AdMob adapter: banner, collapsible banner, MREC, interstitial, rewarded and
// app-open ads, each loaded ahead and walking its list of ad units on load failures,
// behind the consent and region gate. The SDK's events come on its own thread; every
// handler re-posts its work to the main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "monetization/AdsManagement/AdNetworkBase.h"
#include "monetization/AdsManagement/AdsSetting.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/ump/ConsentInformation.h"

namespace VantrelMonetization::AdsManagement {

class AdNetworkAdmob : public AdNetworkBase {
public:
    std::shared_ptr<sdk::admob::BannerView> _bannerView, _collapsableBannerView, _mrecView;
    std::shared_ptr<sdk::admob::InterstitialAd> _interstitialAd;
    std::shared_ptr<sdk::admob::RewardedAd> _rewardedAd;
    std::shared_ptr<sdk::admob::AppOpenAd> _appOpenAd;
    int _bannerIndex = 0, _mrecIndex = 0, _interIndex = 0, _rewardIndex = 0, _appOpenIndex = 0;
    bool _mrecStatus = false;
    bool _mrecWasActive = false, _bannerWasActive = false;
    bool _loadingAppOpen = false;
    bool _bannerStatus = false;
    bool _mIsShowingAppOpenAd = false;
    AdmobImpressionData _bannerImp, _mrecImp, _interImp, _rewardedImp, _appOpenImp, _collapsableBannerImp;
    uint8_t _maxAppOpenLoadingTries = 10;
    uint8_t _currentAppOpenLoadingTry = 0;

    // The consent and region gate's settings (scene data).
    std::string apiUrl;
    double countryRequestTimeout = 10.0;
    // Countries whose players are asked for consent; compared exactly.
    std::vector<std::string> consentCountryCodes = DefaultConsentCountries();
    std::string consentTestDeviceHashedId;

    static std::vector<std::string> DefaultConsentCountries();

    void Initialize() override;
    bool HasInterstitial(bool doRequest) override;
    bool HasRewarded(bool doRequest) override;

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void DestroyCollapibleBanner();
    void ShowMrec();
    void HideMrec();
    void DestroyMrec();
    void ShowInterstitial();
    // The request's identity comes back with its result.
    void ShowRewardedAd(int requestId);
    void ShowAppOpen();

    // [SECTION] the consent and region gate
    void ShowConsentAndInitialize();
    Coroutine GetPlayerIP();
    void CheckIfInEEU(const std::string& locationInfo);
    void CheckConsent();
    void OnConsentInfoUpdated(const std::optional<sdk::ump::FormError>& error);
    // The reply, trimmed, when it is exactly two upper-case letters.
    static std::optional<std::string> CountryCodeFrom(const std::string& reply);

    void RequestBanner();
    void RequestCollapsableBanner();
    void RequestMrec();
    void RequestInterstitial();
    void RequestRewardedAd();
    void RequestAppOpenAd();
    void LoadNextAppOpen();
    void DestroyAppOpen();
    void CheckOnBannerLoadActions();
    void SetConfigurations();
    sdk::admob::AdRequest NewAdRequest() const { return {}; }

    bool initializing() const { return _initializing; }

private:
    const AdsSetting* Settings() const;
    // The unit to request for a format: the sample unit with test ads, else the list's entry.
    std::optional<std::string> UnitFor(AdType type, const std::vector<std::string>& list, int index) const;
    sdk::admob::AdSize BannerSize() const;
    // Runs work on the main thread at the next frame, and only while this adapter lives.
    void Post(std::function<void(AdNetworkAdmob&)> work);
    void ReleaseView(std::shared_ptr<sdk::admob::BannerView>& view);
    template <class Ad>
    void ReleaseAd(std::shared_ptr<Ad>& ad);

    void OnInterstitialLoaded(std::shared_ptr<sdk::admob::InterstitialAd> ad, bool failed);
    void OnInterstitialClosed();
    void OnRewardedLoaded(std::shared_ptr<sdk::admob::RewardedAd> ad, bool failed);
    void OnRewardedClosed(int requestId);
    void OnAppOpenLoaded(std::shared_ptr<sdk::admob::AppOpenAd> ad,
                         const std::optional<sdk::admob::LoadAdError>& error);
    void OnAppOpenClosed();
    void OnAppOpenFailedToPresent();
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void OnCollapsableLoaded();
    void OnCollapsableLoadFailed();
    void OnMrecLoadFailed();

    bool _initializing = false;
    bool _interLoading = false, _rewardLoading = false, _bannerLoading = false, _collapsableLoading = false,
         _mrecLoading = false;
};

}  // namespace VantrelMonetization::AdsManagement
