#pragma once
// Scene 0's monetization objects: the event tracker, the ad controller with its two
// network adapters, the A/B tester and the audio ads, each kept across scene loads (a
// later build of scene 0 makes copies that remove themselves). Settings come from the
// data assets "ad_settings.json" and "consent_gate.json" of the content folder.

#include <string>

#include "engine/core/Ref.h"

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

// Builds inside a build scope of its own; a caller's outer scope holds Awake back until
// it closes, so a test can change settings first.
MonetizationObjects BuildMonetizationObjects(const std::string& contentDir = VELKARO_CONTENT_DIR);
