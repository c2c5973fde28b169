/*
 * Numbers the items that purchase events can name. The numbers have a gap, so a member's number
 * and its position in the lists are different things, and code that needs a position has to go
 * through EnumIndex.
 */
#pragma once
// What the player bought or unlocked.

#include <array>
#include <string>
#include <utility>

#include "foundation/EnumMembers.h"

namespace VantrelMonetization::EventsTracking {

enum class PurchasableGameItemType : int {
    Undefined = 0,
    VehicleUpgrade = 1,
    VehicleUnlock = 2,
    HoverBoard = 3,
    Sleigh = 4,
    ColorSwitch = 5,
    // The numbering goes from 5 to 7, so from here on positions lag by one: EnumIndex gives 6 for
    // CashMultiplier and 7 for MetaBuilding.
    CashMultiplier = 7,
    MetaBuilding = 8,
};

inline std::string ToString(PurchasableGameItemType v) {
    static constexpr std::array<std::pair<int, const char*>, 8> names = {{{0, "Undefined"},
                                                                          {1, "VehicleUpgrade"},
                                                                          {2, "VehicleUnlock"},
                                                                          {3, "HoverBoard"},
                                                                          {4, "Sleigh"},
                                                                          {5, "ColorSwitch"},
                                                                          {7, "CashMultiplier"},
                                                                          {8, "MetaBuilding"}}};
    return MemberName(names, static_cast<int>(v));
}

}  // namespace VantrelMonetization::EventsTracking

template <>
struct EnumMembers<VantrelMonetization::EventsTracking::PurchasableGameItemType> {
    // Leaves out 6 as well; EnumIndex(6) is therefore -1.
    static constexpr std::array<int, 8> values = {0, 1, 2, 3, 4, 5, 7, 8};
};
