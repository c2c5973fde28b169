#pragma once
// Scene 0's monetization objects: the event tracker, the ad controller with its two
// network adapters, the A/B tester and the audio ads, each kept across scene loads (a
// later build of scene 0 makes copies that remove themselves). Settings come from the
// data assets "ad_settings.json" and "consent_gate.json" of the content folder.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

class AssetNode;

namespace VantrelMonetization::AdsManagement {
class AdsManager;
class AdNetworkAdmob;
class AdNetworkAppLovin;
}  // namespace VantrelMonetization::AdsManagement
namespace VantrelMonetization::EventsTracking {
class EventsTracker;
}
class ABTester;
class AudioAdsManager;

struct MonetizationObjects {
    Ref<VantrelMonetization::EventsTracking::EventsTracker> eventsTracker;
    Ref<VantrelMonetization::AdsManagement::AdsManager> adsManager;
    Ref<VantrelMonetization::AdsManagement::AdNetworkAdmob> admob;
    Ref<VantrelMonetization::AdsManagement::AdNetworkAppLovin> applovin;
    Ref<ABTester> abTester;
    Ref<AudioAdsManager> audioAds;
};

// consent_gate.json: where the consent gate asks for the player's country, how long it
// waits, and the countries that need consent.
//   { "apiUrl": "http://...", "timeoutSeconds": 10, "countries": ["AT", ...], "testDeviceHashedId": "..." }
struct ConsentGateSettings {
    std::string apiUrl;
    std::optional<float> timeoutSeconds;
    std::optional<std::vector<std::string>> countries;
    std::string testDeviceHashedId;

    // Throws AssetError naming the file and the field.
    static ConsentGateSettings FromAsset(const AssetNode& gate);
};

// Builds inside a build scope of its own; a caller's outer scope holds Awake back until
// it closes, so a test can change settings first.
MonetizationObjects BuildMonetizationObjects(const std::string& contentDir = VELKARO_CONTENT_DIR);
