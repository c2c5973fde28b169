#pragma once
// The race scene on the shipped data with its services started, and the test ads scripted
// to answer quickly: a rewarded ad shows for a second and grants its reward, or no ad
// fills at all.

#include "monetization/AdsManagement/AdsManager.h"
#include "race/UI/UIManager.h"
#include "sdk/admob/MobileAdsTesting.h"
#include "sdk/applovin/MaxSdkTesting.h"
#include "tests/race/Level/LevelFixture.h"

class LevelEndFixture : public LevelFixture {
protected:
    using AdsManager = VantrelMonetization::AdsManagement::AdsManager;

    // Ads fill or not from the start; the race scene, settled; the splash over.
    void Build(bool adsFill = true) {
        ScriptAds(adsFill);
        BuildRaceAndSettle();
        UIManager::DisplayingSplashScreen = false;
        ui = race.uiManager;
    }
    static void ScriptAds(bool fill) {
        for (auto* script : {&sdk::admob::MobileAdsTesting::Script(), &sdk::applovin::MaxSdkTesting::Script()}) {
            script->SetFormat("rewarded", {{"fill", fill}, {"showSeconds", 1.0}, {"reward", "beforeClose"}});
            script->SetFormat("interstitial", {{"fill", fill}, {"showSeconds", 1.0}});
        }
    }
    static AdsManager& Ads() { return *AdsManager::Instance; }
    // The rewarded ad on screen ends, its result is delivered and the 0.25 s routine runs.
    void FinishAd() { StepSeconds(2.0f); }
    static int RewardedShows() {
        return sdk::admob::MobileAdsTesting::ShowCount("rewarded") +
               sdk::applovin::MaxSdkTesting::ShowCount("rewarded");
    }
    static int InterstitialShows() {
        return sdk::admob::MobileAdsTesting::ShowCount("interstitial") +
               sdk::applovin::MaxSdkTesting::ShowCount("interstitial");
    }

    UIManager* ui = nullptr;
};
