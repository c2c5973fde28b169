#pragma once
// The older rewarded-ad button decoration: like RewardedAdButton, but a press only lets
// the icon show loading (the next timed check looks), each check also makes the button
// pressable exactly while an ad is available, and the icon is hidden while ads are
// blocked at the first levels.

#include "monetization/AdsManagement/AdButtonBase.h"

namespace VantrelMonetization::AdsManagement {

class AdButton : public AdButtonBase {
public:
    bool canShowLoadingIcon = false;

    // Lets the icon show loading; bound in scenes.
    void EnableAdButton();

protected:
    void OnEnable() override;
    bool LoadingIconAllowed() const override { return canShowLoadingIcon; }
    void OnClick() override { canShowLoadingIcon = true; }
    void AfterCheck() override;
};

}  // namespace VantrelMonetization::AdsManagement
