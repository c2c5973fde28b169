/*
 * Ties the numbers of the impression stages to their names and lists the valid numbers, so a new
 * stage has to be added in three places.
 */
#pragma once
// The stage of an ad impression that an impression event reports.

#include <array>
#include <string>
#include <utility>

#include "foundation/EnumMembers.h"

enum class AdsImpressionStatusType : int {
    Load = 0,
    Show = 1,
    Click = 2,
    Close = 3,
    Complete = 4,
};

inline std::string ToString(AdsImpressionStatusType v) {
    // The text also ends the event name: Complete gives "adImpressionComplete".
    static constexpr std::array<std::pair<int, const char*>, 5> names = {
        {{0, "Load"}, {1, "Show"}, {2, "Click"}, {3, "Close"}, {4, "Complete"}}};
    return MemberName(names, static_cast<int>(v));
}

template <>
struct EnumMembers<AdsImpressionStatusType> {
    static constexpr std::array<int, 5> values = {0, 1, 2, 3, 4};
};
