/*
 * Raises the flag that LoadingIconAllowed returns before it checks availability, and never lowers
 * it.
 */
#include "monetization/AdsManagement/RewardedAdButton.h"

namespace VantrelMonetization::AdsManagement {

void RewardedAdButton::EnableAdLoadingIcon() {
    _canShowLoadingIcon = true;
    CheckAdAvailability();
}

}  // namespace VantrelMonetization::AdsManagement
