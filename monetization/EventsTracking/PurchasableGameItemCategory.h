/*
 * Separates vehicles from meta buildings, with the names and numbers for text and index lookups.
 */
#pragma once
// The kind of thing unlocked.

#include <array>
#include <string>
#include <utility>

#include "foundation/EnumMembers.h"

namespace VantrelMonetization::EventsTracking {

enum class PurchasableGameItemCategory : int {
    Vehicle = 0,
    MetaBuilding = 1,
};

inline std::string ToString(PurchasableGameItemCategory v) {
    static constexpr std::array<std::pair<int, const char*>, 2> names = {{{0, "Vehicle"}, {1, "MetaBuilding"}}};
    return MemberName(names, static_cast<int>(v));
}

}  // namespace VantrelMonetization::EventsTracking

// Placed after the namespace is closed, because EnumMembers is a global template and cannot be
// specialised from inside another namespace.
template <>
struct EnumMembers<VantrelMonetization::EventsTracking::PurchasableGameItemCategory> {
    static constexpr std::array<int, 2> values = {0, 1};
};
