#pragma once
// What the two ad-network adapters share: the started flag, the three readiness and
// start-up operations the ad controller calls through the base, the revenue report
// templates and their reports, and the two deferrals (1.5 s and 0.5 s).

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "monetization/AdsManagement/AdType.h"
#include "monetization/AdsManagement/AdmobImpressionData.h"
#include "monetization/EventsTracking/EventDictionary.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/applovin/MaxSdk.h"
#include "sdk/firebase/Firebase.h"

namespace VantrelMonetization::AdsManagement {

// A wait of real time after which a handler runs on the main thread; the handler is
// dropped when its owner is gone. Each use waits its own full time.
class Deferral {
public:
    explicit Deferral(double seconds) : _seconds(seconds) {}
    void Run(const Object* owner, std::function<void()> handler) const;
    double seconds() const { return _seconds; }

private:
    double _seconds;
};

class AdNetworkBase : public Behaviour {
public:
    bool isInitialized = false;
    sdk::adjust::AdjustAdRevenue _AdjustAdRevenue{""};
    std::vector<sdk::firebase::Parameter> Parameters;
    double revValue = 0.0;
    // Paid impressions of both networks; the per-type table restarts at each adapter's start.
    static int _adCount;
    static std::vector<int> _adCountsPerType;
    EventsTracking::EventDictionary perameterDictionary;
    Deferral heavyMethod{1.5};
    Deferral heavyMethod2{0.5};

    // A MAX impression and the ad unit it came from (kept for adapters that queue them; unused).
    struct responceCallBack1 {
        std::string adUnitId;
        sdk::applovin::AdInfo impressionData;
    };

    virtual void Initialize() = 0;
    virtual bool HasInterstitial(bool doRequest) = 0;
    virtual bool HasRewarded(bool doRequest) = 0;

    void ReportRevenue_Admob(const sdk::admob::AdValue& value, const AdmobImpressionData& impression);
    void ReportRevenue_AdmobBanner(const sdk::admob::AdValue& value, const AdmobImpressionData& impression);
    void ReportRevenue_Applovin(const std::string& adUnit, const sdk::applovin::AdInfo& info);
    void ReportRevenue_ApplovinBanner(const std::string& adUnit, const sdk::applovin::AdInfo& info);

    // The MAX format text as an ad type; none for a text the table does not list.
    static std::optional<AdType> MaxFormatToAdType(const std::string& formatText);
    // An AdMob paid value (millionths) as revenue, divided in single precision.
    static double AdmobRevenue(long long valueMicros);

protected:
    void PrepareRevenueTemplates(const std::string& adjustSource, const std::string& platform,
                                 const std::string& source, const std::string& byteBrewNetwork);

private:
    void SendAdmobFirebase(double revenue, const std::string& currency, const AdmobImpressionData& impression);
    void CountAndSendByteBrew(AdType type, double revenue, const std::string& network, const std::string& location);
};

}  // namespace VantrelMonetization::AdsManagement
