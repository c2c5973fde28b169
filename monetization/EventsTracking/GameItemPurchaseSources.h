/*
 * Numbers the ways of paying, with a name table and a number list that must both follow the
 * enumeration. Zero is a real choice here, RewardedAd, so a zero-initialised value reads as that.
 */
#pragma once
// How the player paid.

#include <array>
#include <string>
#include <utility>

#include "foundation/EnumMembers.h"

namespace VantrelMonetization::EventsTracking {

enum class GameItemPurchaseSources : int {
    RewardedAd = 0,
    Cash = 1,
    Default = 2,
};

inline std::string ToString(GameItemPurchaseSources v) {
    static constexpr std::array<std::pair<int, const char*>, 3> names = {
        {{0, "RewardedAd"}, {1, "Cash"}, {2, "Default"}}};
    return MemberName(names, static_cast<int>(v));
}

}  // namespace VantrelMonetization::EventsTracking

template <>
struct EnumMembers<VantrelMonetization::EventsTracking::GameItemPurchaseSources> {
    static constexpr std::array<int, 3> values = {0, 1, 2};
};
