#pragma once
// Test API of the local MAX SDK: the script of its test ads (merged with
// "test_ads_max.json" from the persistent data folder at start-up), what was asked of it,
// the ad views it holds and control of the full-screen ad on screen.

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "sdk/applovin/MaxSdk.h"
#include "sdk/common/TestAdScript.h"

namespace sdk::applovin {

struct AdViewRecord {
    std::string adUnit;
    std::string format;  // "banner" or "mrec"
    bool created = false;
    bool visible = false;
    bool loaded = false;
    bool destroyed = false;
    bool customPoint = false;
    BannerPosition position = BannerPosition::BottomCenter;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    Color background;
    int loads = 0;
};

class MaxSdkTesting {
public:
    static testads::TestAdScript& Script();
    static void SetInitializationLatency(double seconds);
    static bool sdkKeySet();
    static int initializeCalls();
    static const std::vector<std::string>& testDevices();
    static void SetScreenDensity(float density);

    // Every load asked for, as (format, ad unit), in order.
    static const std::vector<std::pair<std::string, std::string>>& loads();
    static int LoadCount(std::string_view format);
    static const AdViewRecord* AdView(std::string_view format, std::string_view adUnit);

    static bool IsShowingFullScreenAd();
    static std::string ShowingFormat();
    static bool CloseFullScreenAd();
    static int ShowCount(std::string_view format);

    // A banner or MREC reloads now, as a refresh would.
    static void RefreshAdView(std::string_view format, std::string_view adUnit);
    // Raises a revenue event of the given format text through the format's event set.
    static void RaiseRevenuePaid(const std::string& adUnit, const std::string& formatText, double revenue,
                                 const std::string& network);

    static void Reset();
};

}  // namespace sdk::applovin
