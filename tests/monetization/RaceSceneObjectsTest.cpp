// The race scene (scene 0) builds the monetization objects last, and they outlive its
// reloads as one set.

#include <gtest/gtest.h>

#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "monetization/ABTester.h"
#include "monetization/AdsManagement/AdNetworkAdmob.h"
#include "monetization/AdsManagement/AdNetworkAppLovin.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AudioAdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "tests/support/SceneFixture.h"

namespace {

using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::EventsTracking::EventsTracker;

class RaceSceneObjects : public SceneFixture {};

// The handles returned by Current() are compared with the static Instance pointers, so the test
// shows that the scene's own objects became the shared ones, not merely that some instance exists.
TEST_F(RaceSceneObjects, TheRaceSceneBuildsThemOnceAndKeepsThemAcrossReloads) {
    RaceScene::Register();
    // Scene 1 holds one plain object, so loading it takes the race scene away without building
    // monetization objects of its own.
    SceneManager::RegisterScene(1, "Park", [] { GameObject::Create("Park"); });
    SceneManager::LoadSceneImmediately(0);
    StepFrames(2);
    RaceScene::Scene scene = RaceScene::Current();
    ASSERT_TRUE(scene.monetization.adsManager);
    EXPECT_TRUE(AdsManager::Instance == scene.monetization.adsManager);
    EXPECT_TRUE(scene.monetization.adsManager->adsSettings) << "the authored ad settings are loaded";
    EXPECT_TRUE(scene.monetization.admob && scene.monetization.applovin);
    EXPECT_TRUE(EventsTracker::Instance == scene.monetization.eventsTracker);
    EXPECT_TRUE(ABTester::Instance == scene.monetization.abTester);
    EXPECT_TRUE(AudioAdsManager::Instance == scene.monetization.audioAds);
    // Kept from the first build, because after the reload Current() describes the second build and
    // can no longer lead to these objects.
    auto ads = scene.monetization.adsManager;

    SceneManager::LoadScene(1);
    StepFrames(2);
    EXPECT_TRUE(ads) << "kept across the load of another scene";
    SceneManager::LoadScene(0);
    StepFrames(2);
    EXPECT_TRUE(AdsManager::Instance == ads) << "the race scene's second build removes its copies";
    // The second build's own handle reads as empty, while Instance still points to the manager of
    // the first build.
    EXPECT_FALSE(RaceScene::Current().monetization.adsManager);
    EXPECT_EQ(log.Count(LogType::Error, "Ads Settings Reference not Found"), 0);
}

// Needs the four Instance pointers to start out empty, so nothing from an earlier test in the same
// process may survive in them.
TEST_F(RaceSceneObjects, TheRaceSceneCanBeBuiltWithoutThem) {
    RaceScene::Options options;
    options.monetization = false;
    RaceScene::Build(options);
    StepFrames(2);
    EXPECT_FALSE(AdsManager::Instance);
    EXPECT_FALSE(EventsTracker::Instance);
    EXPECT_FALSE(ABTester::Instance);
    EXPECT_FALSE(AudioAdsManager::Instance);
}

}  // namespace
