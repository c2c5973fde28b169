/*
 * Numbers the tutorial's steps without gaps from 0 to 12, so number and position agree for this
 * enumeration. ToString takes the name from a table keyed by number, and EnumMembers repeats the
 * numbers for generic lookups; a new step has to be entered in the enumeration and in both tables.
 */
#pragma once
// The steps of the first levels that the tutorial events report.

#include <array>
#include <string>
#include <utility>

#include "foundation/EnumMembers.h"

namespace VantrelMonetization::EventsTracking {

enum class TutorialStepType : int {
    None = 0,
    levelStart = 1,
    // The number is the step's place in the list, not the percentage: completion25 is 2 and
    // completion75 is 4.
    completion25 = 2,
    completion50 = 3,
    completion75 = 4,
    levelComplete = 5,
    progressionPanelShown = 6,
    adRewardedShownEarlyVehicle = 7,
    adInterstitialShown = 8,
    progressionPanelClosed = 9,
    levelCompletePanelShown = 10,
    adRewardedShownMultiplier = 11,
    levelCompletePanelClosed = 12,
};

inline std::string ToString(TutorialStepType v) {
    // The size has to grow with the entries. A longer list than 13 does not compile, but a shorter
    // one does, and fills the rest with pairs of 0 and a null name.
    static constexpr std::array<std::pair<int, const char*>, 13> names = {{{0, "None"},
                                                                           {1, "levelStart"},
                                                                           {2, "completion25"},
                                                                           {3, "completion50"},
                                                                           {4, "completion75"},
                                                                           {5, "levelComplete"},
                                                                           {6, "progressionPanelShown"},
                                                                           {7, "adRewardedShownEarlyVehicle"},
                                                                           {8, "adInterstitialShown"},
                                                                           {9, "progressionPanelClosed"},
                                                                           {10, "levelCompletePanelShown"},
                                                                           {11, "adRewardedShownMultiplier"},
                                                                           {12, "levelCompletePanelClosed"}}};
    return MemberName(names, static_cast<int>(v));
}

}  // namespace VantrelMonetization::EventsTracking

template <>
struct EnumMembers<VantrelMonetization::EventsTracking::TutorialStepType> {
    static constexpr std::array<int, 13> values = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
};
