// The level-complete panel's claims: plain and multiplied, paid once; the coins' arrival
// loads the next level or hands over to the park; nothing of the closing panel reaches the
// next scene.

#include <algorithm>

#include "content/park/ParkScene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "park/UI/HI_UIManager.h"
#include "race/Level/LevelManager.h"
#include "race/UI/ArrowMultiplier.h"
#include "race/UI/CurrencyCollector.h"
#include "race/UI/PanelManager.h"
#include "tests/race/UI/LevelEndFixture.h"

using AddOns::Prefs;

namespace {

class Claims : public LevelEndFixture {
protected:
    // The race scene and the park's stand-in registered as the game registers them, the
    // race loaded, its level 1 won and its level-complete panel open.
    void ToLevelComplete(bool adsFill = true, int cash = 1200) {
        ToLevelEnd(adsFill, cash, false);
        ASSERT_TRUE(Complete().isActive);
        needle().rotationSpeed = 0.0f;  // the offer stays where a test puts the needle
    }
    // With a progression panel on the way (the drill brought from 0 to 34 %), or not.
    void ToLevelEnd(bool adsFill, int cash, bool progressionPanel) {
        Prefs::SetUserCash(cash);
        ScriptAds(adsFill);
        RaceScene::Register();
        ParkScene::Register();
        SceneManager::LoadSceneImmediately(0);
        race = RaceScene::Current();
        generator = race.generator;
        levelManager = race.levelManager;
        ui = race.uiManager;
        StepSeconds(4.0f);
        UIManager::DisplayingSplashScreen = false;
        const VehicleProgressionStat record =
            progressionPanel ? VehicleProgressionStat{VehicleType::Drill, {0, 34}} : VehicleProgressionStat{};
        for (auto* table : {&generator->defaultProgression, &generator->firstProgressionVariant,
                            &generator->secondProgressionVariant})
            table->at(static_cast<size_t>(generator->currentLevelIndex - 1)) = record;
        RaceScene::StartLevel(race);
        StepFrames(2);
        levelManager->LevelComplete(0);
        StepSeconds(1.1f);
    }
    PanelManager& Complete() const { return *ui->levelCompletePanelManager; }
    ArrowMultiplier& needle() const { return *Complete().arrowMultiplier; }
    Button& Plain() const { return *Complete().latePopObjRT->gameObject()->GetComponent<Button>(); }
    Button& Multiplied() const {
        return *Complete().mainPanelParent->Find("ClaimMultipliedButton")->gameObject()->GetComponent<Button>();
    }
    void PointNeedle(float degrees) {
        needle().transform()->SetLocalEulerAngles({0, 0, degrees});
        StepFrames(1);
    }
    // Until the coins have arrived and the scene that follows has been built.
    void UntilNextScene() { StepSeconds(3.5f); }
    // Until the last coin has arrived (the frame it arrives in is the last one stepped).
    void UntilTheLastCoin() {
        Ref<CurrencyCollector> flight = ui->CashCollector;
        for (int i = 0; i < 500 && flight && flight->moving(); ++i)
            StepFrames(1);
    }
    static int Scene() { return SceneManager::GetActiveScene().buildIndex; }
};

TEST_F(Claims, APlainClaimPaysAtOnceAndTheLastCoinLoadsTheNextLevel) {
    ToLevelComplete();
    ASSERT_TRUE(Plain().Click());
    // Shown and saved before the first coin lands.
    EXPECT_EQ(Prefs::UserCash(), 1700);
    EXPECT_EQ(ui->mainCash->text(), "1700");
    EXPECT_EQ(ui->levelCompleteCash->text(), "1700");
    EXPECT_TRUE(ui->CashCollector->moving());
    // Both claims are spent.
    Plain().Click();
    Multiplied().Click();
    EXPECT_EQ(Prefs::UserCash(), 1700);
    const auto earned = TrackedEvents("transactionSource");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].value("currencySource", ""), "levelCompletion");
    EXPECT_EQ(earned[0].value("currencySpentAmount", 0), 500);

    UntilNextScene();
    EXPECT_EQ(Scene(), 0);
    ASSERT_NE(LevelGeneratorManager::instance.Get(), generator);
    EXPECT_EQ(LevelGeneratorManager::instance->currentLevelIndex, 2);
    EXPECT_EQ(Prefs::UserLev(), 2);
    EXPECT_EQ(Prefs::UserCash(), 1700);
}

TEST_F(Claims, AMultipliedClaimPaysTheOfferOfThePressOnceTheAdRewards) {
    ToLevelComplete();
    PointNeedle(15.0f);
    EXPECT_EQ(Complete().adCashValue->text(), "1500");
    ASSERT_TRUE(Multiplied().Click());
    // The offer stays at the press's value while the needle moves on.
    PointNeedle(0.0f);
    EXPECT_EQ(Complete().adCashValue->text(), "1500");
    // A plain claim while the ad runs pays nothing.
    Plain().Click();
    EXPECT_EQ(Prefs::UserCash(), 1200);
    FinishAd();
    EXPECT_EQ(Prefs::UserCash(), 2700);
    EXPECT_EQ(Ads().lastRewardedCallLocation, VantrelMonetization::EventsTracking::AdCallLocation::CashMultiplier);
    EXPECT_FALSE(needle()._canRotate);
    const auto earned = TrackedEvents("transactionSource");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(earned[0].value("currencySource", ""), "cashMultiplier");
    EXPECT_EQ(earned[0].value("currencySpentAmount", 0), 1500);
    // Neither claim pays again.
    Plain().Click();
    Multiplied().Click();
    FinishAd();
    UntilNextScene();
    EXPECT_EQ(Prefs::UserCash(), 2700);
    EXPECT_EQ(Scene(), 0);
    EXPECT_EQ(LevelGeneratorManager::instance->currentLevelIndex, 2);
}

// No ad, or none ready: the offer follows the needle again, both claims work, and a quit
// before either is pressed still earns the quit bonus.
TEST_F(Claims, ARefusedMultiplierLeavesBothClaimsAndTheQuitBonus) {
    ToLevelComplete(false);
    PointNeedle(15.0f);
    ASSERT_TRUE(Multiplied().Click());
    EXPECT_EQ(Prefs::UserCash(), 1200);
    EXPECT_FALSE(ui->stopArrowMovement);
    EXPECT_TRUE(ui->_buttonInteraction);
    EXPECT_TRUE(needle()._canRotate);
    PointNeedle(30.0f);
    EXPECT_EQ(Complete().adCashValue->text(), "1000");
    Engine::Shutdown();
    Restart();
    EXPECT_EQ(Prefs::UserCash(), 1350);
}

TEST_F(Claims, APlainClaimAfterARefusedMultiplierPaysTheLevelsCash) {
    ToLevelComplete(false);
    ASSERT_TRUE(Multiplied().Click());
    ASSERT_TRUE(Plain().Click());
    EXPECT_EQ(Prefs::UserCash(), 1700);
    // Claimed: quitting now adds nothing.
    Engine::Shutdown();
    Restart();
    EXPECT_EQ(Prefs::UserCash(), 1700);
}

// Past the park's level, with the park played before and the meta A/B value on, the level
// end hands over to scene 1: after the last coin (one frame later) for a plain claim, as
// soon as the multiplied cash is paid for the other. Otherwise scene 0 loads.
TEST_F(Claims, TheLevelEndHandsOverToTheParkWhenItsSwitchHolds) {
    struct Case {
        const char* what;
        int savedLevel;  // before the finish adds one
        int parkPlayed;
        bool meta;
        bool multiplied;
        int scene;
    };
    const Case cases[] = {
        {"plain, switch holds", 3, 1, true, false, 1},
        {"multiplied, switch holds", 3, 1, true, true, 1},
        {"level 3 after the finish", 2, 1, true, false, 0},
        {"park never played", 3, 0, true, false, 0},
        {"meta off", 3, 1, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Prefs::SetUserLev(c.savedLevel);
        Prefs::SetCurrentLevelIndexPlaying(1);
        Prefs::SetArcadeIdlePlayedCount(c.parkPlayed);
        ToLevelComplete();
        Prefs::SetABTest_MetaGameplay(c.meta);
        EXPECT_EQ(ui->ArcadeIdleSwitchHolds(), c.scene == 1);
        if (c.multiplied) {
            ASSERT_TRUE(Multiplied().Click());
            FinishAd();
            if (c.scene == 1) {
                // Paid and gone: no coin had to arrive.
                EXPECT_EQ(Scene(), 1);
                continue;
            }
        } else {
            ASSERT_TRUE(Plain().Click());
            UntilTheLastCoin();
            EXPECT_EQ(Scene(), 0);
        }
        UntilNextScene();
        EXPECT_EQ(Scene(), c.scene);
    }
}

// The park's way back asks for the mode switch's interstitial and loads the race, which
// plays the level after the one won.
TEST_F(Claims, TheParksWayBackLeadsToTheRace) {
    Prefs::SetUserLev(3);
    Prefs::SetCurrentLevelIndexPlaying(1);
    Prefs::SetArcadeIdlePlayedCount(1);
    ToLevelComplete();
    Prefs::SetABTest_MetaGameplay(true);
    ASSERT_TRUE(Plain().Click());
    UntilNextScene();
    ASSERT_EQ(Scene(), 1);
    ASSERT_NE(ParkScene::Current().hud, nullptr);
    EXPECT_TRUE(HI_UIManager::isArcadeIdleGameplay);
    Ads().lastInterCallLocation = VantrelMonetization::EventsTracking::AdCallLocation::None;
    GameObject* back = GameObject::Find("RaceButton");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->GetComponent<Button>()->Click());
    StepFrames(2);
    EXPECT_EQ(Scene(), 0);
    EXPECT_EQ(Ads().lastInterCallLocation, VantrelMonetization::EventsTracking::AdCallLocation::SwitchMode);
    EXPECT_EQ(LevelGeneratorManager::instance->currentLevelIndex, 2);
}

// In the first three levels each step of the level end is reported, and the end of the
// tutorial once the third level is claimed.
TEST_F(Claims, TheFirstLevelsReportEachStepOfTheLevelEnd) {
    struct Case {
        int level;  // the saved level and the level index played
        std::vector<std::string> steps;
        size_t completed;  // "tutorialCompleted" events
    };
    const Case cases[] = {
        {1,
         {"levelComplete", "progressionPanelShown", "progressionPanelClosed", "levelCompletePanelShown",
          "levelCompletePanelClosed"},
         0},
        {3,
         {"levelComplete", "progressionPanelShown", "progressionPanelClosed", "levelCompletePanelShown",
          "levelCompletePanelClosed"},
         1},
        {4, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Fresh();
        Prefs::SetUserLev(c.level);
        Prefs::SetCurrentLevelIndexPlaying(c.level);
        ToLevelEnd(true, 0, true);
        ASSERT_TRUE(ui->vehicleProgression->isActive);
        StepSeconds(5.0f);
        ASSERT_TRUE(ui->vehicleProgression->NoThanksButton->GetComponent<Button>()->Click());
        StepSeconds(3.0f);
        ASSERT_TRUE(Plain().Click());
        UntilTheLastCoin();
        std::vector<std::string> steps = TutorialSteps();
        // The race's own steps before the finish are not the level end's.
        steps.erase(
            std::remove_if(steps.begin(), steps.end(),
                           [](const std::string& s) { return s.rfind("completion", 0) == 0 || s == "levelStart"; }),
            steps.end());
        EXPECT_EQ(steps, c.steps);
        size_t completed = 0;
        for (const auto& r : sdk::RecordFile::ReadAll(sdk::firebase::FirebaseAnalytics::RecordFileName()))
            completed += r.value("name", "") == "tutorialCompleted" ? 1 : 0;
        EXPECT_EQ(completed, c.completed);
    }
}

// The closing panel's animation ends in a replay of the level in place; the scene load
// that follows the coins forestalls it, and nothing of the old panel reaches the new
// scene: a level started at once in the new scene stays in play.
TEST_F(Claims, NothingOfTheClosingPanelReachesTheNextScene) {
    ToLevelComplete();
    ASSERT_TRUE(Plain().Click());
    UntilTheLastCoin();
    StepFrames(1);
    ASSERT_EQ(Scene(), 0);
    ASSERT_TRUE(UIManager::Instance);
    RaceScene::Scene next = RaceScene::Current();
    UIManager::DisplayingSplashScreen = false;
    RaceScene::StartLevel(next);
    StepSeconds(2.0f);
    EXPECT_EQ(next.levelManager->currentLevelState, LevelState::InPlay);
    EXPECT_FALSE(next.uiManager->levelCompletePanelManager->isActive);
    EXPECT_EQ(next.generator->currentLevelIndex, 2);
}

}  // namespace
