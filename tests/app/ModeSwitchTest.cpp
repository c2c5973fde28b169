// The switch between the race and scene 1 as the scenes hold it: the menu's offer leads
// into the park or the meta view and counts the visit; the park's way back asks for the
// interstitial of the mode switch and the race's menu then offers the park button.

#include <gtest/gtest.h>

#include "content/SceneOne.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

using AddOns::Prefs;
using VantrelMonetization::AdsManagement::AdsManager;
using VantrelMonetization::AdsManagement::MrecLoadingScreen;
using VantrelMonetization::EventsTracking::AdCallLocation;

namespace {
class ModeSwitch : public SceneFixture {
protected:
    // A player past level 3 with the meta-gameplay test on (its value already received).
    void Open(SceneOne::Kind sceneOne, int visits) {
        Prefs::SetUserLev(5);
        Prefs::SetArcadeIdlePlayedCount(visits);
        Prefs::SetABTest_MetaGameplay(true);
        PlayerPrefs::SetInt("ABTest_MetaGameplay_conducted", 1);
        RaceScene::Register();
        SceneOne::Register(sceneOne);
        SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);
        StepUntil([] { return !UIManager::DisplayingSplashScreen && !MrecLoadingScreen::isLoading; }, 20.0f);
    }
    template <class F>
    bool StepUntil(F done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i)
            StepFrames(1);
        return done();
    }
    static int ActiveScene() { return SceneManager::GetActiveScene().buildIndex; }
    static bool Tap(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go && go->activeInHierarchy() && go->GetComponent<Button>() && go->GetComponent<Button>()->Click();
    }
};
}  // namespace

TEST_F(ModeSwitch, TheMenusOfferLeadsIntoSceneOneAndTheVisitIsCounted) {
    struct Case {
        const char* name;
        SceneOne::Kind sceneOne;
        int visits;
        const char* offer;  // what the menu shows
        const char* other;  // and what it does not
    };
    for (const Case c : {Case{"park, never played", SceneOne::Kind::Park, 0, "ArcadeIdleTutorial", "ArcadeIdleButton"},
                         Case{"park, played", SceneOne::Kind::Park, 3, "ArcadeIdleButton", "ArcadeIdleTutorial"},
                         Case{"meta, never played", SceneOne::Kind::Meta, 0, "ArcadeIdleTutorial", "ArcadeIdleButton"},
                         Case{"meta, played", SceneOne::Kind::Meta, 2, "ArcadeIdleButton", "ArcadeIdleTutorial"}}) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        Open(c.sceneOne, c.visits);
        ASSERT_EQ(ActiveScene(), RaceScene::kSceneIndex);
        GameObject* other = GameObject::Find(c.other);
        EXPECT_TRUE(!other || !other->activeInHierarchy());
        ASSERT_TRUE(Tap(c.offer));
        StepFrames(2);
        EXPECT_EQ(ActiveScene(), SceneOne::kSceneIndex);
        EXPECT_EQ(Prefs::ArcadeIdlePlayedCount(), c.visits + 1);
        // The race asks for no ad on its way out.
        ASSERT_TRUE(AdsManager::Instance);
        EXPECT_NE(AdsManager::Instance->lastInterCallLocation, AdCallLocation::SwitchMode);
    }
}

// From the park back to the race: the interstitial of the mode switch when one is ready,
// the race's menu with the park button, and the park left as it was on the next visit.
TEST_F(ModeSwitch, TheParksWayBackAsksForTheSwitchInterstitialAndTheMenuThenOffersTheParkButton) {
    Open(SceneOne::Kind::Park, 2);
    ASSERT_TRUE(Tap("ArcadeIdleButton"));
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == SceneOne::kSceneIndex; }, 1.0f));
    StepSeconds(3.0f);
    AdsManager* ads = AdsManager::Instance.Get();
    ASSERT_TRUE(ads);
    // The test ads fill at once, and the gap since the start has passed.
    ASSERT_TRUE(ads->InterstitialAdAvailable());
    ASSERT_TRUE(Tap("RaceButton"));
    EXPECT_EQ(ads->lastInterCallLocation, AdCallLocation::SwitchMode);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == RaceScene::kSceneIndex && UIManager::Instance; }, 2.0f));
    StepUntil([] { return !MrecLoadingScreen::isLoading; }, 20.0f);
    GameObject* button = GameObject::Find("ArcadeIdleButton");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->activeInHierarchy());
    EXPECT_EQ(Prefs::ArcadeIdlePlayedCount(), 3);
}
