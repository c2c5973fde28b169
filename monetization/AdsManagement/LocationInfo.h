#pragma once
// A country answer of the IP-geolocation service as a record; the gate reads the reply as plain text.

#include <string>

namespace VantrelMonetization::AdsManagement {
struct LocationInfo {
    std::string country;
    std::string countryCode;
};
}  // namespace VantrelMonetization::AdsManagement
