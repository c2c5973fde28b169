#pragma once
// The ad settings asset: ad units, network choices, placements and switches of the
// monetization package. The ad controller holds the running game's copy; what the game
// changes at run time (network choices, the gap, the MREC place) lives only in that copy.
// Unit ids and the SDK key are settings: never written in code, never logged.

#include <memory>
#include <string>
#include <vector>

#include "monetization/AdsManagement/AdSdkType.h"
#include "monetization/AdsManagement/BannerWidth.h"
#include "monetization/AdsManagement/PaidEventsSDKs.h"
#include "monetization/EventsTracking/EventsTrackerSDKType.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/applovin/MaxSdk.h"
#include "sdk/ump/ConsentInformation.h"

class AssetNode;

namespace VantrelMonetization::AdsManagement {

class AdsSetting {
public:
    std::vector<std::string> bannerIds;
    std::vector<std::string> mrecIds;
    std::vector<std::string> interstitialIds;
    std::vector<std::string> rewardedIds;
    std::vector<std::string> appOpenIds;
    std::string maxSDKKey;
    std::string maxBanner;
    std::string maxInterstitial;
    std::string maxRewarded;
    std::string maxAppOpen;
    std::string maxMrecId;
    std::vector<std::string> maxTestGoogleAdvIds;
    BannerWidth admobBannerSize = BannerWidth::Full;
    sdk::admob::AdPosition admobBannerPos = sdk::admob::AdPosition::Bottom;
    sdk::admob::AdPosition admobMrecPos = sdk::admob::AdPosition::BottomLeft;
    sdk::applovin::BannerPosition applovinBannerPos = sdk::applovin::BannerPosition::BottomCenter;
    sdk::applovin::AdViewPosition applovinMrecPos = sdk::applovin::AdViewPosition::BottomCenter;
    bool useCustomApplovinMrecPos = false;
    float screenRectPointX = 0.5f;
    float screenRectPointY = 1.0f;
    bool debugLogs = false;
    bool showDebugOnToast = false;
    int interstitialGap = 0;
    bool showMediationOn2Gb = false;
    bool autoplayInterstitial = false;
    bool showAppOpenOnLoad = false;
    bool showBannerOnLoad = false;
    bool testAds = false;
    bool blockInterstitials = false;
    bool blockBanner = false;
    AdSdkType bannerAdSdkType = AdSdkType::Applovin;
    bool useAdmobCollapsableBanner = false;
    AdSdkType mrecAdSdkType = AdSdkType::Applovin;
    AdSdkType interstitialAdPriority = AdSdkType::Applovin;
    AdSdkType rewardedAdPriority = AdSdkType::Applovin;
    AdSdkType appOpenSdkType = AdSdkType::Applovin;
    PaidEventsSDKs paidEventsSDKs = PaidEventsSDKs::None;
    bool showConsentMsg = false;
    bool tagForUnderAgeOfConsent = false;
    sdk::ump::DebugGeography debugGeography = sdk::ump::DebugGeography::Disabled;
    EventsTracking::EventsTrackerSDKType eventsSdkType = EventsTracking::EventsTrackerSDKType::None;
    bool showLogsOnEditor = false;
    bool showLogsOnDevice = false;
    bool showLogsOnAndroidToast = false;
    std::string userCashPref = "UserCash";
    std::string soundSettingsPref = "SoundToggle";
    std::string musicSettingPref = "MusicToggle";
    std::string hapticSettingPref = "HapticsToggle";
    std::string userLevPref = "Level";
    std::string adLoadingIcon;  // sprite name

    // Sets all five network choices to one network.
    void OverrideAllPrioritiesTo(AdSdkType network);

    // Reads the asset; a field that is absent keeps a new record's value, a field of the
    // wrong kind throws AssetError naming the file and the field.
    static AdsSetting FromAsset(const AssetNode& node);
    // Reads a file; on any error logs it and gives null.
    static std::shared_ptr<AdsSetting> LoadFile(const std::string& path);
};

}  // namespace VantrelMonetization::AdsManagement
