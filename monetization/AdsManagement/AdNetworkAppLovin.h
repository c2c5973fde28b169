#pragma once
// The AppLovin MAX adapter: banner, MREC, app-open, rewarded and interstitial ads. The
// SDK keeps each full-screen format loaded; the adapter creates the ad views, asks for
// loads, shows the ads, reports revenue and tells the ad controller what happened.

#include <map>
#include <string>

#include "monetization/AdsManagement/AdNetworkBase.h"
#include "monetization/AdsManagement/AdsSetting.h"

namespace VantrelMonetization::AdsManagement {

class AdNetworkAppLovin : public AdNetworkBase {
public:
    std::string _interstitialID, _rewardedID, _bannerID, _appOpenID, _mrecID;
    bool _bannerStatus = false;
    bool _mrecStatus = false;
    std::string _lastBannerLoadedNetwork = "Undefined";
    std::string _lastMrecLoadedNetwork = "Undefined";

    void Initialize() override;
    bool HasInterstitial(bool doRequest) override;
    bool HasRewarded(bool doRequest) override;

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMrec();
    void HideMrec();
    void DestroyMrec();
    void ShowInterstitial();
    // The request's identity comes back with its result.
    void ShowRewardedAd(int requestId);
    void ShowAppOpen();

    void AssignIDs();
    void InitializeBanner();
    void InitializeMRec();
    void InitializeAppOpen();
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void LoadAppOpen();
    void RequestInterstitial();
    void RequestRewardedAd();

    // Where the custom MREC point lands for the settings' fractions of the screen.
    static void CustomMrecPoint(float pX, float pY, float width, float height, float safeHeight, float density,
                                float& x, float& y);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    const AdsSetting* Settings() const;
    void OnSdkInitialized();
    void OnBannerLoaded(const sdk::applovin::AdInfo& info);
    int RewardedRequestFor(const sdk::applovin::AdInfo& info) const;
    void DetachAll();

    bool _starting = false;
    // Which rewarded request each shown creative answers; a late event about an earlier
    // ad then cannot settle a later request.
    int _rewardedShowRequest = 0;
    std::map<std::string, int> _rewardedRequestByCreative;
};

}  // namespace VantrelMonetization::AdsManagement
