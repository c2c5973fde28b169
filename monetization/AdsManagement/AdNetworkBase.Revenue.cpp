// Paid-impression revenue reports: Firebase at once, Adjust and ByteBrew after the
// 1.5 s deferral (the AdMob banner's report all at once).

#include "monetization/AdsManagement/AdNetworkBase.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AdsManagement/FirebaseManager.h"
#include "monetization/EventsTracking/BackEndParameters.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "monetization/VT_Extensions.h"
#include "sdk/bytebrew/ByteBrew.h"

namespace VantrelMonetization::AdsManagement {

using AddOns::Prefs;
using EventsTracking::EventsTracker;
using sdk::firebase::Parameter;

namespace {
constexpr const char* kAdmobNetwork = "Simple_Admob";

// Empty when there is no manager or no call location is known for the format; the deferred reports
// then leave out ByteBrew.
std::optional<std::string> LocationText(AdType type) {
    AdsManager* m = AdsManager::Instance.Get();
    if (!m) return std::nullopt;
    auto location = m->GetLastCallLocation(type);
    if (!location) return std::nullopt;
    return VT_Extensions::FirstLetterSmall(EventsTracking::ToString(*location));
}

// Used by the MAX reports only. AdMob reports log "ad_impression" on every platform.
const char* FirebaseRevenueEvent() {
    return VT_Extensions::IOSPlatform() ? "paid_ad_impression" : "ad_impression";
}
}  // namespace

double AdNetworkBase::AdmobRevenue(long long valueMicros) {
    // AdMob gives millionths of a currency unit, so 2500000 becomes 2.5. The division is done in
    // float, which holds whole numbers exactly only up to 16777216, so larger amounts may be
    // rounded slightly.
    return static_cast<double>(static_cast<float>(valueMicros) / 1000000.0f);
}

// Matches exactly, including case. Leaderboards ("LEADER") count as banners, and an unknown label
// gives an empty result that callers must handle.
std::optional<AdType> AdNetworkBase::MaxFormatToAdType(const std::string& f) {
    if (f == "BANNER" || f == "LEADER") return AdType::Banner;
    if (f == "MREC") return AdType::Mrec;
    if (f == "INTER") return AdType::Interstitial;
    if (f == "REWARDED") return AdType::Rewarded;
    if (f == "APPOPEN") return AdType::AppOpen;
    if (f == "native_ad") return AdType::NativeAd;
    if (f == "collapsable_banner") return AdType::CollapsableBanner;
    return std::nullopt;
}

void AdNetworkBase::PrepareRevenueTemplates(const std::string& adjustSource, const std::string& platform,
                                            const std::string& source, const std::string& byteBrewNetwork) {
    // Sized before the read of slot 0 further down, which needs at least one entry.
    _adCountsPerType.assign(kAdTypeCount, 0);
    _AdjustAdRevenue = sdk::adjust::AdjustAdRevenue(adjustSource);
    // The order is a contract: the senders overwrite entries by index, with 1 the source, 2 the
    // unit, 3 the format, 4 the value and 5 the currency. Inserting or moving an entry means
    // changing those indices too.
    Parameters = {Parameter("ad_platform", platform),   Parameter("ad_source", source),
                  Parameter("ad_unit_name", "default"), Parameter("ad_format", "default"),
                  Parameter("value", revValue),         Parameter("currency", "USD")};
    perameterDictionary.Set("level", Prefs::UserLev());
    perameterDictionary.Set("currencyBalanceCash", Prefs::UserCash());
    perameterDictionary.Set("playtime", 0);
    perameterDictionary.Set("revenue", revValue);
    perameterDictionary.Set("network", byteBrewNetwork);
    perameterDictionary.Set("location", std::string("banner"));
    perameterDictionary.Set("adCount", _adCount);
    perameterDictionary.Set("adTypeCount", _adCountsPerType[0]);
    perameterDictionary.Set("type", std::string("banner"));
}

void AdNetworkBase::SendAdmobFirebase(double revenue, const std::string& currency, const AdmobImpressionData& imp) {
    // Fewer than six entries means the templates were not prepared, and the indexed writes below
    // would run past the end.
    if (!FirebaseManager::hasInitialized || Parameters.size() < 6) return;
    Parameters[2] = Parameter("ad_unit_name", imp.adUnit);
    Parameters[3] = Parameter("ad_format", "Admob_" + ToString(imp.adType));
    Parameters[4] = Parameter("value", revenue);
    Parameters[5] = Parameter("currency", currency);
    sdk::firebase::FirebaseAnalytics::LogEvent("ad_impression", Parameters);
}

// Does not count anything itself. Callers run Count first, so the totals sent already include the
// impression being reported.
void AdNetworkBase::CountAndSendByteBrew(AdType type, double revenue, const std::string& network,
                                         const std::string& location) {
    perameterDictionary.Set("level", Prefs::UserLev());
    perameterDictionary.Set("currencyBalanceCash", Prefs::UserCash());
    perameterDictionary.Set("playtime", EventsTracker::_totalPlayTime);
    perameterDictionary.Set("revenue", revenue);
    perameterDictionary.Set("network", network);
    perameterDictionary.Set("location", location);
    int slot = VT_Extensions::EnumIndex(type);
    perameterDictionary.Set("adCount", _adCount);
    // A format without a slot reports 0 instead of reading outside the vector.
    perameterDictionary.Set("adTypeCount", slot >= 0 && slot < static_cast<int>(_adCountsPerType.size())
                                               ? _adCountsPerType[static_cast<size_t>(slot)]
                                               : 0);
    perameterDictionary.Set("type", VT_Extensions::FirstLetterSmall(ToString(type)));
    // In the editor the dictionary is still updated, but no event goes out.
    if (sdk::bytebrew::ByteBrew::IsByteBrewInitialized() && !Application::isEditor())
        sdk::bytebrew::ByteBrew::NewCustomEvent("adImpressionCompleted",
                                                EventsTracking::ToByteBrewParameters(perameterDictionary));
}

namespace {
// Raises the overall total and the format's own slot. After two banners and one interstitial the
// total is 3, with 2 and 1 in the slots. A format without a slot still adds to the total.
void Count(AdType type) {
    ++AdNetworkBase::_adCount;
    int slot = VT_Extensions::EnumIndex(type);
    if (slot >= 0 && slot < static_cast<int>(AdNetworkBase::_adCountsPerType.size()))
        ++AdNetworkBase::_adCountsPerType[static_cast<size_t>(slot)];
}
}  // namespace

void AdNetworkBase::ReportRevenue_Admob(const sdk::admob::AdValue& value, const AdmobImpressionData& impression) {
    double revenue = AdmobRevenue(value.Value);
    std::string currency = value.CurrencyCode;
    // Everything is captured by copy because the references passed in may be gone when the
    // deferred work runs. The shared Adjust object is filled right before it is sent, so reports
    // that overlap in the deferral do not mix their values.
    heavyMethod.Run(this, [this, revenue, currency, impression] {
        _AdjustAdRevenue.setRevenue(revenue, currency);
        _AdjustAdRevenue.setAdRevenueNetwork(kAdmobNetwork);
        sdk::adjust::Adjust::trackAdRevenue(_AdjustAdRevenue);
        Count(impression.adType);
        auto location = LocationText(impression.adType);
        // By this point Adjust has its report and the impression is counted; only ByteBrew goes
        // without.
        if (!location) return;
        CountAndSendByteBrew(impression.adType, revenue, kAdmobNetwork, *location);
    });
    // Outside the deferral, so Firebase gets its event before the others.
    SendAdmobFirebase(revenue, currency, impression);
}

void AdNetworkBase::ReportRevenue_AdmobBanner(const sdk::admob::AdValue& value, const AdmobImpressionData& impression) {
    double revenue = AdmobRevenue(value.Value);
    _AdjustAdRevenue.setRevenue(revenue, value.CurrencyCode);
    _AdjustAdRevenue.setAdRevenueNetwork(kAdmobNetwork);
    sdk::adjust::Adjust::trackAdRevenue(_AdjustAdRevenue);
    SendAdmobFirebase(revenue, value.CurrencyCode, impression);
    Count(AdType::Banner);
    // "network" keeps its template value; the location is always the banner's own.
    std::string network = perameterDictionary.Find("network")
                              ? EventsTracking::ValueText(*perameterDictionary.Find("network"))
                              : std::string(kAdmobNetwork);
    CountAndSendByteBrew(AdType::Banner, revenue, network, "banner");
}

void AdNetworkBase::ReportRevenue_Applovin(const std::string& adUnit, const sdk::applovin::AdInfo& info) {
    heavyMethod.Run(this, [this, adUnit, info] {
        _AdjustAdRevenue.setRevenue(info.Revenue, "USD");
        _AdjustAdRevenue.setAdRevenueNetwork(info.NetworkName);
        // Format and unit are joined, so an "INTER" ad of unit "u1" is reported as "INTER_u1".
        _AdjustAdRevenue.setAdRevenueUnit(info.AdFormat + "_" + adUnit);
        sdk::adjust::Adjust::trackAdRevenue(_AdjustAdRevenue);
        auto type = MaxFormatToAdType(info.AdFormat);
        // Adjust has already been told, so the revenue is kept there, but an unknown format is
        // neither counted nor sent to ByteBrew.
        if (!type) {
            Debug::LogError("Applovin Max Adformat: " + info.AdFormat + " wasn't converted to any given Custom AdType");
            return;
        }
        Count(*type);
        auto location = LocationText(*type);
        if (!location) return;
        CountAndSendByteBrew(*type, info.Revenue, info.NetworkName, *location);
    });
    // Independent of the format conversion above, since the raw label is sent. Entries 0 and 5 are
    // not written, so platform and currency keep the values already in the list.
    if (FirebaseManager::hasInitialized && Parameters.size() >= 6) {
        Parameters[1] = Parameter("ad_source", info.NetworkName);
        Parameters[2] = Parameter("ad_unit_name", info.AdUnitIdentifier);
        Parameters[3] = Parameter("ad_format", info.AdFormat);
        Parameters[4] = Parameter("value", info.Revenue);
        sdk::firebase::FirebaseAnalytics::LogEvent(FirebaseRevenueEvent(), Parameters);
    }
}

// Sends everything within the call, with no deferral. The type and location are fixed to the
// banner, so neither the format conversion nor the location lookup can stop the ByteBrew report.
void AdNetworkBase::ReportRevenue_ApplovinBanner(const std::string& adUnit, const sdk::applovin::AdInfo& info) {
    _AdjustAdRevenue.setRevenue(info.Revenue, "USD");
    _AdjustAdRevenue.setAdRevenueNetwork(info.NetworkName);
    _AdjustAdRevenue.setAdRevenueUnit(info.AdFormat + "_" + adUnit);
    sdk::adjust::Adjust::trackAdRevenue(_AdjustAdRevenue);
    if (FirebaseManager::hasInitialized && Parameters.size() >= 6) {
        Parameters[1] = Parameter("ad_source", info.NetworkName);
        Parameters[2] = Parameter("ad_unit_name", info.AdUnitIdentifier);
        Parameters[3] = Parameter("ad_format", info.AdFormat);
        Parameters[4] = Parameter("value", info.Revenue);
        sdk::firebase::FirebaseAnalytics::LogEvent(FirebaseRevenueEvent(), Parameters);
    }
    // Before the ByteBrew call, which reads the totals.
    Count(AdType::Banner);
    CountAndSendByteBrew(AdType::Banner, info.Revenue, info.NetworkName, "banner");
}

}  // namespace VantrelMonetization::AdsManagement
