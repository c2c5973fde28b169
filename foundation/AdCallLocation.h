#pragma once
// Where an ad was asked for; sent as the "location" of the ad and revenue events.

#include <array>
#include <string>
#include <string_view>

namespace VantrelMonetization::EventsTracking {

enum class AdCallLocation : int {
    None = 0,
    Auto = 1,
    Banner = 2,
    LoadingScreen = 3,
    AppUnpause = 4,
    LevelEnd = 5,
    SleighPowerUp = 6,
    ColorSwitch = 7,
    EarlyVehicle = 8,
    VehicleUpgrade = 9,
    SwitchMode = 10,
    HoverBoardPowerUp = 11,
    CashMultiplier = 12,
    Unlocker = 13,
    VehicleUnlock = 14,
    SpecialOption = 15,
    LevelComplete = 16,
};

inline constexpr int kAdCallLocationCount = 17;

inline constexpr std::array<std::string_view, kAdCallLocationCount> kAdCallLocationNames = {
    "None",           "Auto",        "Banner",        "LoadingScreen",  "AppUnpause",   "LevelEnd",
    "SleighPowerUp",  "ColorSwitch", "EarlyVehicle",  "VehicleUpgrade", "SwitchMode",   "HoverBoardPowerUp",
    "CashMultiplier", "Unlocker",    "VehicleUnlock", "SpecialOption",  "LevelComplete"};

inline constexpr bool IsValid(AdCallLocation v) {
    return static_cast<int>(v) >= 0 && static_cast<int>(v) < kAdCallLocationCount;
}

// The declared name; a stored value outside the enumeration (it can come from remote
// configuration) gives its number as text, never an index past the table.
inline std::string ToString(AdCallLocation v) {
    if (IsValid(v)) return std::string(kAdCallLocationNames[static_cast<size_t>(v)]);
    return std::to_string(static_cast<int>(v));
}

}  // namespace VantrelMonetization::EventsTracking

#include "foundation/EnumMembers.h"

template <>
struct EnumMembers<VantrelMonetization::EventsTracking::AdCallLocation> {
    static constexpr std::array<int, VantrelMonetization::EventsTracking::kAdCallLocationCount> values = {
        0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
};
