/*
 * Passes each debug button on to the ad controller, which is looked up again at every press, so a
 * press before it exists has no effect. The shows go through the same checks as a game call: an
 * interstitial, for example, still waits for the gap and the introduction level. The two switches
 * write to the controller's settings object, so they steer the requests that follow.
 */
#include "monetization/AdsManagement/AdTesting.h"

#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/VT_Extensions.h"

namespace VantrelMonetization::AdsManagement {

namespace {
// The debug buttons do nothing before the ad controller exists.
AdsManager* Ads() {
    return AdsManager::Instance.Get();
}
}  // namespace

void AdTesting::ShowBanner() {
    if (AdsManager* ads = Ads()) ads->ShowBanner(AdCallLocation::Banner);
}
void AdTesting::Hide() {
    if (AdsManager* ads = Ads()) ads->HideBanner();
}
void AdTesting::DestroyBanner() {
    if (AdsManager* ads = Ads()) ads->DestroyBanner();
}
void AdTesting::ShowInterstitial() {
    if (AdsManager* ads = Ads()) ads->PlayInterstitialAd(AdCallLocation::None);
}
void AdTesting::ShowRewarded() {
    // The callback captures nothing, so it can run after this panel is gone; it gets false at once
    // when the device is offline or no network has an ad.
    if (AdsManager* ads = Ads())
        ads->PlayRewardedAd(AdCallLocation::None, [](bool completed) {
            VT_Extensions::ShowAndroidToast(completed ? "Rewarded Ad Completed" : "Rewarded Ad NOT Completed");
        });
}
void AdTesting::ShowMrec() {
    if (AdsManager* ads = Ads()) ads->ShowMrec(AdCallLocation::None);
}
void AdTesting::HideMrec() {
    if (AdsManager* ads = Ads()) ads->HideMrec();
}
void AdTesting::DestroyMrec() {
    if (AdsManager* ads = Ads()) ads->DestroyMrec();
}
void AdTesting::ShowAppOpen() {
    if (AdsManager* ads = Ads()) ads->ShowAppOpen(AdCallLocation::None);
}

void AdTesting::SwitchToAdmob() {
    VT_Extensions::LogDebug("Switching to Admob");
    if (AdsManager* ads = Ads(); ads && ads->adsSettings) ads->adsSettings->OverrideAllPrioritiesTo(AdSdkType::Admob);
}
void AdTesting::SwitchToApplovin() {
    VT_Extensions::LogDebug("Switching to Applovin");
    if (AdsManager* ads = Ads(); ads && ads->adsSettings)
        ads->adsSettings->OverrideAllPrioritiesTo(AdSdkType::Applovin);
}

}  // namespace VantrelMonetization::AdsManagement
