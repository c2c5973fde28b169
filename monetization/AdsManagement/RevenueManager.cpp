/*
 * Turns a paid-ad callback from either network into one common record and sends it on, first to
 * the event tracker and then to the revenue sinks chosen in the settings. The two public methods
 * only fill the record; Send makes the choices. It needs a live ad controller with settings and a
 * known call location for the ad type, and otherwise drops the report without a log.
 */
#include "monetization/AdsManagement/RevenueManager.h"

#include "monetization/AdsManagement/AdNetworkBase.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AdsManagement/FirebaseManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "monetization/VT_Extensions.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/firebase/Firebase.h"

namespace VantrelMonetization::AdsManagement {

using sdk::firebase::Parameter;

namespace {
// Both reporters fill this by position. Its seven strings stand in a row, so a changed order would
// still compile and mix up the values; change both calls with it.
struct Report {
    AdType type;
    double revenue;
    std::string network;
    std::string unit;
    std::string platform;
    std::string source;
    std::string formatPrefix;
    std::string currency;
    std::string adjustSource;
    bool maxUnit;
};

void Send(const Report& r) {
    AdsManager* m = AdsManager::Instance.Get();
    if (!m || !m->adsSettings) return;
    auto location = m->GetLastCallLocation(r.type);
    if (!location) return;
    // The tracker gets the report whatever sinks are chosen.
    if (auto* t = EventsTracking::EventsTracker::Instance.Get())
        t->TrackAdImpressionStatus(AdsImpressionStatusType::Complete, r.type, *location, r.revenue, r.network, r.unit);
    PaidEventsSDKs sinks = m->adsSettings->paidEventsSDKs;
    // Revenue that arrives before Firebase is ready is skipped for this sink, not queued.
    if (Contains(sinks, PaidEventsSDKs::Firebase) && FirebaseManager::hasInitialized) {
        std::vector<Parameter> p = {
            Parameter("ad_platform", r.platform), Parameter("ad_source", r.source),
            Parameter("ad_unit_name", r.unit),    Parameter("ad_format", r.formatPrefix + ToString(r.type)),
            Parameter("value", r.revenue),        Parameter("currency", r.currency)};
        sdk::firebase::FirebaseAnalytics::LogEvent(
            VT_Extensions::IOSPlatform() ? "paid_ad_impression" : "ad_impression", p);
    }
    if (Contains(sinks, PaidEventsSDKs::Adjust)) {
        sdk::adjust::AdjustAdRevenue a(r.adjustSource);
        a.setRevenue(r.revenue, "USD");
        if (r.maxUnit) {
            a.setAdRevenueNetwork(r.network);
            a.setAdRevenueUnit(ToString(r.type) + "_" + r.unit);
        }
        sdk::adjust::Adjust::trackAdRevenue(a);
    }
    // Tests the choice, not what was sent: with Firebase chosen but not ready, nothing is logged
    // here.
    if (!Contains(sinks, PaidEventsSDKs::Firebase) && !Contains(sinks, PaidEventsSDKs::Adjust))
        VT_Extensions::LogError("No SDK was selected to send Ads Paid Events");
}
}  // namespace

void RevenueManager::ReportRevenue_Admob(const sdk::admob::AdValue& value, const AdmobImpressionData& impression) {
    Send({impression.adType, AdNetworkBase::AdmobRevenue(value.Value), "Simple_Admob", impression.adUnit, "Admob",
          "Simple Admob", "Admob_", value.CurrencyCode, "admob_sdk", false});
}

void RevenueManager::ReportRevenue_Applovin(const sdk::applovin::AdInfo& info, AdType type) {
    Send({type, info.Revenue, info.NetworkName, info.AdUnitIdentifier, "AppLovin", info.NetworkName, "Applovin_", "USD",
          "applovin_max_sdk", true});
}

}  // namespace VantrelMonetization::AdsManagement
