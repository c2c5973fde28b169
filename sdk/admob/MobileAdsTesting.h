#pragma once
// Test API of the local mobile-ads SDK: the script of its test ads, what was asked of
// it, and control of the full-screen ad on screen. Settings from "test_ads_admob.json"
// in the persistent data folder are merged into the script when the SDK starts.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/admob/MobileAds.h"
#include "sdk/common/TestAdScript.h"

namespace sdk::admob {

struct LoadRecord {
    std::string format;  // "banner", "mrec", "interstitial", "rewarded", "appOpen"
    std::string adUnitId;
    std::map<std::string, std::string> extras;
    double time = 0.0;  // on the engine's clock
};

class MobileAdsTesting {
public:
    static testads::TestAdScript& Script();
    static void SetInitializationLatency(double seconds);
    static bool initialized();
    static int initializeCalls();
    static const RequestConfiguration& requestConfiguration();

    static const std::vector<LoadRecord>& loads();
    static int LoadCount(std::string_view format);
    static std::vector<std::string> LoadedUnits(std::string_view format);

    static bool IsShowingFullScreenAd();
    static std::string ShowingFormat();
    // Closes the full-screen ad on screen now, as the player's close button would.
    static bool CloseFullScreenAd();
    static int ShowCount(std::string_view format);

    // Banner views not destroyed yet, in creation order.
    static std::vector<std::shared_ptr<BannerView>> BannerViews();
    static int destroyedBannerViews();

    static void Reset();
};

}  // namespace sdk::admob
