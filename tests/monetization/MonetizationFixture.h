#pragma once
// Scene 0's monetization objects on the virtual clock, with the authored ad settings
// and a few switches every test wants: the package log on (so its lines can be
// asserted), the player past the introduction level.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/monetization/MonetizationObjects.h"
#include "engine/Engine.h"
#include "monetization/ABTester.h"
#include "monetization/AdsManagement/AdNetworkAdmob.h"
#include "monetization/AdsManagement/AdNetworkAppLovin.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AudioAdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "race/Level/LevelManager.h"
#include "sdk/admob/MobileAdsTesting.h"
#include "sdk/applovin/MaxSdkTesting.h"
#include "sdk/common/RecordFile.h"
#include "tests/support/SceneFixture.h"

namespace vm = VantrelMonetization;
using vm::AdsManagement::AdNetworkAdmob;
using vm::AdsManagement::AdNetworkAppLovin;
using vm::AdsManagement::AdSdkType;
using vm::AdsManagement::AdsManager;
using vm::AdsManagement::AdsSetting;
using vm::EventsTracking::AdCallLocation;
using vm::EventsTracking::EventsTracker;

class MonetizationFixture : public SceneFixture {
protected:
    using Tweak = std::function<void(AdsSetting&, MonetizationObjects&)>;

    // Builds the objects; the tweak runs before any Awake. Unless a test keeps them open,
    // the A/B tests count as taken, so remote defaults do not move the gap or the levels.
    void Build(const Tweak& tweak = {}) {
        if (!keepABTestsOpen)
            for (const char* marker : kABMarkers)
                PlayerPrefs::SetInt(marker, 1);
        BuildScope scope;
        objs = BuildMonetizationObjects();
        AdsSetting& s = *objs.adsManager->adsSettings;
        s.debugLogs = true;
        if (tweak) tweak(s, objs);
    }
    // The default start: both networks started and their first ads loaded.
    void BuildAndStart(const Tweak& tweak = {}) {
        Build(tweak);
        LevelManager::currentPlayerLevel = 5;
        StepSeconds(4.0f);
    }

    // Forgets what the stand-in services recorded (the files outlive an engine reset).
    static void ClearRecords() {
        for (const char* f : {"firebase_analytics.jsonl", "bytebrew_events.jsonl", "adjust.jsonl"})
            PersistentData::Remove(f);
    }

    AdsManager& ads() { return *objs.adsManager.Get(); }
    AdsSetting& settings() { return *objs.adsManager->adsSettings; }
    AdNetworkAdmob& admob() { return *objs.admob.Get(); }
    AdNetworkAppLovin& max() { return *objs.applovin.Get(); }

    static std::vector<std::string> Names(const std::vector<nlohmann::json>& records) {
        std::vector<std::string> out;
        for (const auto& r : records)
            if (r.contains("name")) out.push_back(r["name"].get<std::string>());
        return out;
    }

    static constexpr const char* kABMarkers[] = {
        "ABTest_Short_Levels_conducted",     "ABTest_AI_Difficulty_conducted",         "ABTest_AudioAds_conducted",
        "ABTest_MetaGameplay_conducted",     "ABTest_Interstitial_Location_conducted", "ABTest_Ads_Interval_conducted",
        "ABTest_Ads_Introduction_conducted", "ABTest_Faster_Progression_conducted"};

    MonetizationObjects objs;
    bool keepABTestsOpen = false;
};

// Records each rewarded result a caller receives.
struct RewardLog {
    std::vector<bool> results;
    AdsManager::RewardCallback Callback() {
        return [this](bool granted) { results.push_back(granted); };
    }
};
