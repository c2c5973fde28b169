#pragma once
// Revenue reports through the event tracker and the configured revenue sinks.

#include "monetization/AdsManagement/AdType.h"
#include "monetization/AdsManagement/AdmobImpressionData.h"
#include "sdk/admob/MobileAds.h"
#include "sdk/applovin/MaxSdk.h"

namespace VantrelMonetization::AdsManagement {

class RevenueManager {
public:
    static void ReportRevenue_Admob(const sdk::admob::AdValue& value, const AdmobImpressionData& impression);
    static void ReportRevenue_Applovin(const sdk::applovin::AdInfo& info, AdType type);
};

}  // namespace VantrelMonetization::AdsManagement
