#pragma once
// The two ad networks.

#include <string>

namespace VantrelMonetization::AdsManagement {

enum class AdSdkType : int { Applovin = 0, Admob = 1 };

inline std::string ToString(AdSdkType v) {
    return v == AdSdkType::Admob ? "Admob" : "Applovin";
}

}  // namespace VantrelMonetization::AdsManagement
