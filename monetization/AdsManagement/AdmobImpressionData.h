#pragma once
// The ad unit and format of an AdMob request, handed to the revenue report of its paid events.

#include <string>

#include "monetization/AdsManagement/AdType.h"

struct AdmobImpressionData {
    std::string adUnit;
    AdType adType = AdType::Undefined;

    AdmobImpressionData() = default;
    AdmobImpressionData(std::string unit, AdType type) : adUnit(std::move(unit)), adType(type) {}
};
