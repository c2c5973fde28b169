#pragma once
// Stand-in for the AppLovin MAX SDK: start-up with the SDK key, banners and MRECs keyed
// by ad unit, the full-screen formats that the SDK keeps loaded, and the events the game
// handles. Events arrive on the engine's main thread, as the SDK delivers them to the
// game. The local implementation serves test ads scripted through MaxSdkTesting.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"

namespace sdk::applovin {

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "BANNER", "MREC", "INTER", "REWARDED", "APPOPEN", ...
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string Placement;
    std::string CreativeIdentifier;  // the ad shown, the same in every event about it
    double Revenue = 0.0;            // US dollars
};

struct ErrorInfo {
    int Code = 0;
    std::string Message;
};

struct Reward {
    std::string Label = "reward";
    int Amount = 1;
};

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = true;
};

enum class BannerPosition {
    TopLeft,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};
using AdViewPosition = BannerPosition;

class MaxSdk {
public:
    static void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids);
    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static bool IsInitialized();

    static void CreateBanner(const std::string& adUnit, BannerPosition position);
    static void SetBannerWidth(const std::string& adUnit, float width);
    static void SetBannerBackgroundColor(const std::string& adUnit, Color color);
    static void ShowBanner(const std::string& adUnit);
    static void HideBanner(const std::string& adUnit);
    static void DestroyBanner(const std::string& adUnit);

    static void CreateMRec(const std::string& adUnit, AdViewPosition position);
    static void CreateMRec(const std::string& adUnit, float x, float y);
    static void ShowMRec(const std::string& adUnit);
    static void HideMRec(const std::string& adUnit);
    static void DestroyMRec(const std::string& adUnit);

    static void LoadInterstitial(const std::string& adUnit);
    static bool IsInterstitialReady(const std::string& adUnit);
    static void ShowInterstitial(const std::string& adUnit);
    static void LoadRewardedAd(const std::string& adUnit);
    static bool IsRewardedAdReady(const std::string& adUnit);
    static void ShowRewardedAd(const std::string& adUnit);
    static void LoadAppOpenAd(const std::string& adUnit);
    static bool IsAppOpenAdReady(const std::string& adUnit);
    static void ShowAppOpenAd(const std::string& adUnit);
};

class MaxSdkUtils {
public:
    static float GetScreenDensity();
};

// The SDK's events, one set per format.
struct MaxSdkCallbacks {
    static Event<const SdkConfiguration&> OnSdkInitializedEvent;

    struct AdViewEvents {
        Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
        Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
        Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    };
    struct FullScreenEvents {
        Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
        Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
        Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
        Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
        Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
        Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    };
    struct RewardedEvents : FullScreenEvents {
        Event<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
    };

    static AdViewEvents Banner;
    static AdViewEvents MRec;
    static FullScreenEvents Interstitial;
    static RewardedEvents Rewarded;
    static FullScreenEvents AppOpen;

    static void ClearAll();
};

}  // namespace sdk::applovin
