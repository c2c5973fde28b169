#pragma once
// Decorates a rewarded-ad button: from its first press the icon turns as a loading
// picture until a rewarded ad is available, and is checked again at once on each press.

#include "monetization/AdsManagement/AdButtonBase.h"

namespace VantrelMonetization::AdsManagement {

class RewardedAdButton : public AdButtonBase {
public:
    // The button's click listener, added at start.
    void EnableAdLoadingIcon();

    bool canShowLoadingIcon() const { return _canShowLoadingIcon; }

protected:
    bool LoadingIconAllowed() const override { return _canShowLoadingIcon; }
    void OnClick() override { EnableAdLoadingIcon(); }

private:
    bool _canShowLoadingIcon = false;
};

}  // namespace VantrelMonetization::AdsManagement
