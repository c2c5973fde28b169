#pragma once
// The members of an enumeration in ascending order of value, for the position of a
// value among them (VT_Extensions::EnumIndex) and for bounds-safe names.

#include <array>
#include <string>
#include <utility>

template <class E>
struct EnumMembers;  // each enumeration of the package specialises it with `values`

// The declared name of a value; a value that is not a member gives its number as text.
template <size_t N>
std::string MemberName(const std::array<std::pair<int, const char*>, N>& names, int value) {
    for (const auto& [v, n] : names)
        if (v == value) return n;
    return std::to_string(value);
}
