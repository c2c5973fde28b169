/*
 * Numbers the origins of a cash gain and gives them two lookups: number to name for ToString, and
 * the bare numbers that VT_Extensions::EnumIndex searches.
 */
#pragma once
// Where earned cash came from.

#include <array>
#include <string>
#include <utility>

#include "foundation/EnumMembers.h"

namespace VantrelMonetization::EventsTracking {

enum class GameEarningSource : int {
    None = 0,
    LevelCompletion = 1,
    CashMultiplier = 2,
    IdleIncome = 3,
};

inline std::string ToString(GameEarningSource v) {
    static constexpr std::array<std::pair<int, const char*>, 4> names = {
        {{0, "None"}, {1, "LevelCompletion"}, {2, "CashMultiplier"}, {3, "IdleIncome"}}};
    return MemberName(names, static_cast<int>(v));
}

}  // namespace VantrelMonetization::EventsTracking

// A member missing from this list gets -1 from EnumIndex.
template <>
struct EnumMembers<VantrelMonetization::EventsTracking::GameEarningSource> {
    static constexpr std::array<int, 4> values = {0, 1, 2, 3};
};
