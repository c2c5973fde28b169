#pragma once
// The debug panel of the ads: one operation per button, each calling the ad controller
// directly.

#include "engine/core/Component.h"

namespace VantrelMonetization::AdsManagement {

class AdTesting : public Behaviour {
public:
    void ShowBanner();
    void Hide();
    void DestroyBanner();
    void ShowInterstitial();
    // The result shows as the toast "Rewarded Ad Completed" or "Rewarded Ad NOT Completed".
    void ShowRewarded();
    void ShowMrec();
    void HideMrec();
    void DestroyMrec();
    void ShowAppOpen();
    // Every network choice of the ad settings to one network.
    void SwitchToAdmob();
    void SwitchToApplovin();
};

}  // namespace VantrelMonetization::AdsManagement
