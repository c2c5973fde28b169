/*
 * Numbers the ad formats from 0 without holes and gives each a report name. The enum, the count,
 * the name table and the member list must change together.
 */
#pragma once
// The ad formats, as the reports name them.

#include <array>
#include <string>
#include <utility>

#include "foundation/EnumMembers.h"

enum class AdType : int {
    Banner = 0,
    Mrec = 1,
    Interstitial = 2,
    Rewarded = 3,
    AppOpen = 4,
    NativeAd = 5,
    Audio = 6,
    CollapsableBanner = 7,
    Undefined = 8,
};

// Sizes both tables below: an extra entry beyond it does not compile, but raising it without
// adding a name leaves a last pair of 0 and a null text.
inline constexpr int kAdTypeCount = 9;

inline std::string ToString(AdType v) {
    static constexpr std::array<std::pair<int, const char*>, kAdTypeCount> names = {{{0, "Banner"},
                                                                                     {1, "Mrec"},
                                                                                     {2, "Interstitial"},
                                                                                     {3, "Rewarded"},
                                                                                     {4, "AppOpen"},
                                                                                     {5, "NativeAd"},
                                                                                     {6, "Audio"},
                                                                                     {7, "CollapsableBanner"},
                                                                                     {8, "Undefined"}}};
    return MemberName(names, static_cast<int>(v));
}

// Lists the numeric values for generic code that walks an enum, since C++ offers no way to
// enumerate the members itself.
template <>
struct EnumMembers<AdType> {
    static constexpr std::array<int, kAdTypeCount> values = {0, 1, 2, 3, 4, 5, 6, 7, 8};
};
