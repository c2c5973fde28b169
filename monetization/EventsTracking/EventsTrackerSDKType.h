#pragma once
// The analytics back-ends of the event tracker, a set of bits: ByteBrew 1, Firebase 2.

#include <string>

namespace VantrelMonetization::EventsTracking {

enum class EventsTrackerSDKType : int { None = 0, ByteBrew = 1, GoogleAnalytics = 2 };

inline bool HasBit(EventsTrackerSDKType set, EventsTrackerSDKType bit) {
    return (static_cast<int>(set) & static_cast<int>(bit)) != 0;
}
inline std::string ToString(EventsTrackerSDKType v) {
    switch (v) {
        case EventsTrackerSDKType::None:
            return "None";
        case EventsTrackerSDKType::ByteBrew:
            return "ByteBrew";
        case EventsTrackerSDKType::GoogleAnalytics:
            return "GoogleAnalytics";
    }
    return std::to_string(static_cast<int>(v));
}

}  // namespace VantrelMonetization::EventsTracking
