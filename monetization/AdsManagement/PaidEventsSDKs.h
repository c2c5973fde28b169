#pragma once
// The revenue sinks of the revenue manager, a set of bits.

namespace VantrelMonetization::AdsManagement {

enum class PaidEventsSDKs : int { None = 0, Firebase = 1, Adjust = 4 };

inline bool Contains(PaidEventsSDKs set, PaidEventsSDKs bit) {
    return (static_cast<int>(set) & static_cast<int>(bit)) != 0;
}

}  // namespace VantrelMonetization::AdsManagement
