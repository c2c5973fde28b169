/*
 * Blocked ads hide the icon whenever the component is enabled, and they make AfterCheck leave the
 * button's pressable state as it was.
 */
#include "monetization/AdsManagement/AdButton.h"

#include "foundation/GameManager.h"

namespace VantrelMonetization::AdsManagement {

void AdButton::EnableAdButton() {
    canShowLoadingIcon = true;
}

void AdButton::OnEnable() {
    if (adIconImage) adIconImage->SetEnabled(!GameManager::BlockAd());
}

void AdButton::AfterCheck() {
    if (GameManager::BlockAd()) return;
    if (_myButton) _myButton->interactable = _adAvailable;
}

}  // namespace VantrelMonetization::AdsManagement
