/*
 * Level outcomes with their name table and number list. The type lives in the global namespace, so
 * the EnumMembers specialisation names it without a qualifier, unlike its neighbours.
 */
#pragma once
// How a race level went, as the level events report it.

#include <array>
#include <string>
#include <utility>

#include "foundation/EnumMembers.h"

enum class LevelProgStatusType : int {
    Start = 0,
    Win = 1,
    Failed = 2,
    Quit = 3,
    Retry = 4,
};

inline std::string ToString(LevelProgStatusType v) {
    static constexpr std::array<std::pair<int, const char*>, 5> names = {
        {{0, "Start"}, {1, "Win"}, {2, "Failed"}, {3, "Quit"}, {4, "Retry"}}};
    return MemberName(names, static_cast<int>(v));
}

template <>
struct EnumMembers<LevelProgStatusType> {
    static constexpr std::array<int, 5> values = {0, 1, 2, 3, 4};
};
