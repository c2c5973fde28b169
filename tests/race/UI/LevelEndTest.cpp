// The level end: where the interstitial comes, the multiplier needle, the progression
// panel's branches, its unlocks (at 100 % and early for an ad), the progression lookup,
// the trophy and the quit bonus.

#include <regex>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Selectable.h"
#include "race/Level/LevelManager.h"
#include "race/SO/Vehicle.h"
#include "race/SO/VehicleData.h"
#include "race/UI/ArrowMultiplier.h"
#include "race/UI/PanelManager.h"
#include "tests/race/UI/LevelEndFixture.h"

using AddOns::Prefs;
using VantrelMonetization::EventsTracking::AdCallLocation;

namespace {

class LevelEnd : public LevelEndFixture {
protected:
    // The race on level index 1 (its record is entry 0 of the table), finished in place
    // `position`; the level end opens a second later.
    void Finish(int position = 0) {
        RaceScene::StartLevel(race);
        StepFrames(2);
        levelManager->LevelComplete(position);
        StepSeconds(1.1f);
    }
    // The record of the level about to be played, in every table the A/B order may pick.
    void SetRecord(VehicleType vehicle, float from, float to) {
        const VehicleProgressionStat row{vehicle, {from, to}};
        for (auto* table : {&generator->defaultProgression, &generator->firstProgressionVariant,
                            &generator->secondProgressionVariant})
            table->at(static_cast<size_t>(generator->currentLevelIndex - 1)) = row;
    }
    PanelManager& Progression() const { return *ui->vehicleProgression; }
    PanelManager& Complete() const { return *ui->levelCompletePanelManager; }
    static float Scale(const Ref<GameObject>& go) { return go->transform()->localScale().x; }
    static bool Visible(const Ref<GameObject>& go) { return go->activeInHierarchy() && Scale(go) > 0.99f; }
    std::string Percentage() const { return Progression().VehiclePercentage->text(); }
};

TEST_F(LevelEnd, TheInterstitialComesOnlyWhereTheABLocationPoints) {
    using L = AdCallLocation;
    struct Case {
        int abValue;  // what the A/B test stored
        int level;    // the saved level
        bool fills;   // an interstitial is ready
        L levelEnd;   // what each of the three operations asks for (None: nothing)
        L vehicleUnlock;
        L levelComplete;
    };
    const Case cases[] = {
        {5, 3, true, L::LevelEnd, L::None, L::None},
        {14, 3, true, L::None, L::VehicleUnlock, L::None},
        {16, 3, true, L::None, L::None, L::LevelComplete},
        {16, 2, true, L::None, L::None, L::LevelComplete},  // at the introduction level
        {16, 1, true, L::None, L::None, L::None},           // below it
        {5, 3, false, L::None, L::None, L::None},           // no interstitial ready
        {0, 3, true, L::None, L::None, L::None},
        {12, 3, true, L::None, L::None, L::None},
        {99, 3, true, L::None, L::None, L::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "A/B " << c.abValue << ", level " << c.level
                                        << (c.fills ? "" : ", no fill"));
        Fresh();
        Build(c.fills);
        Prefs::SetAB_InterstitialAdIntroLev(2);
        Prefs::SetABTest_Interstitial_Location(static_cast<L>(c.abValue));
        Prefs::SetUserLev(c.level);
        UIManager* controller = ui;
        auto asked = [controller](void (UIManager::*op)()) {
            Ads().lastInterCallLocation = L::None;
            (controller->*op)();
            return Ads().lastInterCallLocation;
        };
        EXPECT_EQ(asked(&UIManager::ShowLevelInterstitialLevelEnd), c.levelEnd);
        EXPECT_EQ(asked(&UIManager::ShowLevelInterstitialVehicleUnlock), c.vehicleUnlock);
        EXPECT_EQ(asked(&UIManager::ShowLevelInterstitialLevelComplete), c.levelComplete);
    }
}

// Without a progression panel the level-complete panel opens at once, with the
// interstitial of its A/B location; a progression panel before it holds the interstitial back.
TEST_F(LevelEnd, TheLevelCompleteInterstitialComesOnlyWithoutAProgressionPanel) {
    struct Case {
        const char* what;
        VehicleType vehicle;
        float from, to;
        int abValue;
        bool progressionPanel;
        AdCallLocation asked;
    };
    const Case cases[] = {
        {"no progress", VehicleType::Drill, 0, 0, 16, false, AdCallLocation::LevelComplete},
        {"no progress, vehicle-unlock location", VehicleType::Drill, 0, 0, 14, false, AdCallLocation::VehicleUnlock},
        {"no progress, level-end location", VehicleType::Drill, 0, 0, 5, false, AdCallLocation::None},
        {"vehicle already unlocked", VehicleType::Car, 0, 34, 16, false, AdCallLocation::LevelComplete},
        {"progress on a locked vehicle", VehicleType::Drill, 0, 34, 16, true, AdCallLocation::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Build();
        Prefs::SetABTest_Interstitial_Location(static_cast<AdCallLocation>(c.abValue));
        SetRecord(c.vehicle, c.from, c.to);
        Finish();
        if (c.abValue != 5) {
            EXPECT_EQ(Ads().lastInterCallLocation, c.asked);
        }
        EXPECT_EQ(Progression().isActive, c.progressionPanel);
        EXPECT_EQ(Complete().isActive, !c.progressionPanel);
        EXPECT_EQ(ui->_buttonInteraction, !c.progressionPanel);
        EXPECT_EQ(ui->_buttonInteraction2, c.progressionPanel);
    }
}

TEST_F(LevelEnd, TheNeedlesZonesGiveTheMultiplier) {
    struct Case {
        float degrees;
        int multiplier;
    };
    const Case cases[] = {{0, 5},      {8.35f, 5},   {-8.35f, 5}, {8.36f, 3}, {20.74f, 3}, {20.75f, 3},
                          {20.76f, 2}, {-20.76f, 2}, {69.9f, 2},  {350, 3},   {-350, 3},   {89.9f, 2},
                          {90, 5},     {-90, 5},     {180, 5},    {270, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(ArrowMultiplier::MultiplierAt(c.degrees), c.multiplier) << c.degrees;

    // Read from the needle's own rotation, as the panel reads it.
    Build();
    ArrowMultiplier& needle = *Complete().arrowMultiplier;
    for (const Case& c : {Case{8.35f, 5}, Case{8.36f, 3}, Case{-20.76f, 2}, Case{350, 3}}) {
        needle.transform()->SetLocalEulerAngles({0, 0, c.degrees});
        EXPECT_EQ(needle.GetMultiplier(), c.multiplier) << c.degrees;
    }
}

TEST_F(LevelEnd, TheNeedleTurnsExactlyAtItsBoundsAndTheOfferFollowsIt) {
    Build();
    ui->OnLevelCompleted();
    ArrowMultiplier& needle = *Complete().arrowMultiplier;
    needle.rotationRange = 70.0f;
    needle.rotationSpeed = 1.5f;  // 0.3 degrees a frame
    needle._currentRotation = -69.9f;
    needle._rotationDirection = 1;
    needle._canRotate = true;
    StepFrames(2);
    EXPECT_FLOAT_EQ(needle._currentRotation, -69.7f);
    EXPECT_EQ(needle._rotationDirection, -1);
    StepFrames(1);
    EXPECT_NEAR(needle._currentRotation, -69.4f, 1e-4f);

    // The offer is the level's cash times the zone under the needle, whether it swings or not.
    needle._canRotate = false;
    ui->levelCompleteReward = 500;
    for (const auto& [degrees, offer] : {std::pair{0.0f, "2500"}, {15.0f, "1500"}, {-30.0f, "1000"}}) {
        needle.transform()->SetLocalEulerAngles({0, 0, degrees});
        StepFrames(1);
        EXPECT_EQ(Complete().adCashValue->text(), offer);
        EXPECT_EQ(Complete().adlevelCash, std::stoi(offer));
    }
    // Frozen from the multiplier press on.
    ui->stopArrowMovement = true;
    needle.transform()->SetLocalEulerAngles({0, 0, 0});
    StepFrames(2);
    EXPECT_EQ(Complete().adCashValue->text(), "1000");
}

TEST_F(LevelEnd, TheProgressionPanelShowsTheButtonsOfItsRecord) {
    struct Case {
        const char* what;
        float from, to;
        bool unlock, unlockNow, noThanks, ok;
        const char* finalText;
    };
    const Case cases[] = {
        {"to 100 %", 40, 100, true, false, false, false, "100%"},
        {"on the way", 34, 67, false, true, true, false, "67%"},
        {"nothing to gain", 0, -1, false, false, false, true, "-1%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Build();
        SetRecord(VehicleType::Drill, c.from, c.to);
        RaceScene::StartLevel(race);
        StepFrames(2);
        levelManager->LevelComplete(0);
        StepSeconds(1.06f);
        ASSERT_TRUE(Progression().isActive);
        // The count runs from x to y with two decimals within sequentialPopupTime.
        EXPECT_TRUE(std::regex_match(Percentage(), std::regex(R"(-?\d+\.\d\d%)"))) << Percentage();
        EXPECT_FLOAT_EQ(Progression().UnlockedVehicle1->fillAmount(), std::clamp(c.from / 100.0f, 0.0f, 1.0f));
        StepSeconds(0.3f);
        EXPECT_EQ(Percentage(), c.finalText);
        // The picture fills after its pop-in; the buttons come when it is full.
        StepSeconds(Progression().openTime + Progression().vehicleFillTimer + 0.5f);
        EXPECT_FLOAT_EQ(Progression().UnlockedVehicle1->fillAmount(), std::clamp(c.to / 100.0f, 0.0f, 1.0f));
        EXPECT_EQ(Visible(Progression().UnlockButton), c.unlock);
        EXPECT_EQ(Visible(Progression().UnlockNowButton), c.unlockNow);
        EXPECT_EQ(Visible(Progression().OkButton), c.ok);
        // No thanks comes last, after the late delay.
        EXPECT_FALSE(Visible(Progression().NoThanksButton));
        StepSeconds(Progression().latePopTime + 0.5f);
        EXPECT_EQ(Visible(Progression().NoThanksButton), c.noThanks);
        EXPECT_EQ(Progression().UnlockedVehicle2->sprite, ui->vehicleUiIcons[static_cast<size_t>(VehicleType::Drill)]);
    }
}

// At 100 % the unlock button closes the panel (a rewarded ad offered first, refused or not)
// and the close unlocks the vehicle and opens the level-complete panel.
TEST_F(LevelEnd, TheUnlockAtAHundredPercentUnlocksWhenThePanelCloses) {
    for (bool fills : {true, false}) {
        SCOPED_TRACE(fills ? "with an ad" : "without an ad");
        Fresh();
        Build(fills);
        SetRecord(VehicleType::Drill, 40, 100);
        Finish();
        StepSeconds(3.0f);
        ASSERT_TRUE(Visible(Progression().UnlockButton));
        const int shows = RewardedShows();
        ASSERT_TRUE(Progression().UnlockButton->GetComponent<Button>()->Click());
        // A second press while the ad runs is ignored.
        Progression().UnlockButton->GetComponent<Button>()->Click();
        EXPECT_EQ(RewardedShows(), shows + (fills ? 1 : 0));
        FinishAd();
        StepSeconds(1.0f);
        EXPECT_FALSE(Progression().isActive);
        EXPECT_EQ(Vehicle::SavedLevel(VehicleType::Drill), 1);
        EXPECT_TRUE(Complete().isActive);
        EXPECT_TRUE(ui->_buttonInteraction);
        EXPECT_EQ(TrackedEvents("itemUnlocked").size(), 2u);
    }
}

// A vehicle that became the player's while the panel stood open keeps its level when the
// panel that reached 100 % closes: a second unlock would be a free upgrade.
TEST_F(LevelEnd, TheUnlockAtAHundredPercentLeavesAVehicleAlreadyOwnedAtItsLevel) {
    Build();
    SetRecord(VehicleType::Drill, 40, 100);
    Finish();
    StepSeconds(3.0f);
    ASSERT_TRUE(Visible(Progression().UnlockButton));
    VehicleData::Live().UpgradeVehicle(VehicleType::Drill);
    ASSERT_EQ(Vehicle::SavedLevel(VehicleType::Drill), 1);
    ASSERT_TRUE(Progression().UnlockButton->GetComponent<Button>()->Click());
    FinishAd();
    StepSeconds(1.0f);
    EXPECT_FALSE(Progression().isActive);
    EXPECT_EQ(Vehicle::SavedLevel(VehicleType::Drill), 1);
}

// The early unlock for an ad unlocks the vehicle the panel shows, sends the next level
// ahead to the first one that offers it, and leaves the panel to be closed by its unlock.
TEST_F(LevelEnd, AnEarlyUnlockUnlocksTheShownVehicleAndThePanelCanBeLeft) {
    Prefs::SetABTest_Vehicle_Order(1);  // a table that differs from the levels' own records
    Build();
    const VehicleProgressionStat* record = UIManager::ProgressionRecord();
    ASSERT_NE(record, nullptr);
    const VehicleType shown = record->vehicleType;
    ASSERT_NE(shown, generator->levelsData[1]->level.vehicleProgressionStat->vehicleType);
    ASSERT_EQ(Vehicle::SavedLevel(shown), 0);
    Finish();
    StepSeconds(3.0f);
    ASSERT_TRUE(Visible(Progression().UnlockNowButton));
    ASSERT_TRUE(Progression().UnlockNowButton->GetComponent<Button>()->Click());
    FinishAd();
    EXPECT_EQ(Vehicle::SavedLevel(shown), 1);
    // The first later level offering it comes next.
    int first = -1;
    for (size_t i = 2; i < generator->levelsData.size() && first < 0; ++i) {
        const auto& offered = generator->levelsData[i]->level.vehicles;
        if (std::find(offered.begin(), offered.end(), shown) != offered.end()) first = static_cast<int>(i);
    }
    ASSERT_GT(first, 1);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), first);
    EXPECT_FALSE(Progression().NoThanksButton->activeSelf());
    EXPECT_FALSE(Progression().UnlockNowButton->activeSelf());
    EXPECT_FALSE(Progression().VehiclePercentage->gameObject()->activeSelf());
    StepSeconds(1.5f);
    EXPECT_FLOAT_EQ(Progression().UnlockedVehicle1->fillAmount(), 1.0f);
    ASSERT_TRUE(Visible(Progression().UnlockButton));
    // Re-armed: the unlock button leaves the panel.
    EXPECT_TRUE(ui->_buttonInteraction2);
    ASSERT_TRUE(Progression().UnlockButton->GetComponent<Button>()->Click());
    FinishAd();
    StepSeconds(1.0f);
    EXPECT_FALSE(Progression().isActive);
    EXPECT_TRUE(Complete().isActive);
}

TEST_F(LevelEnd, ARefusedEarlyUnlockKeepsThePanelAsItWas) {
    Build(false);
    SetRecord(VehicleType::Drill, 0, 34);
    Finish();
    StepSeconds(3.0f);
    ASSERT_TRUE(Progression().UnlockNowButton->GetComponent<Button>()->Click());
    FinishAd();
    EXPECT_EQ(Vehicle::SavedLevel(VehicleType::Drill), 0);
    EXPECT_TRUE(ui->_buttonInteraction2);
    EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), 1);
    // No thanks moves on to the level-complete panel.
    ASSERT_TRUE(Progression().NoThanksButton->GetComponent<Button>()->Click());
    StepSeconds(1.0f);
    EXPECT_TRUE(Complete().isActive);
    EXPECT_EQ(Vehicle::SavedLevel(VehicleType::Drill), 0);
}

// The early unlock's jump goes only forward and never to the first level.
TEST_F(LevelEnd, TheEarlyUnlocksLevelJumpOnlyGoesAhead) {
    struct Case {
        const char* what;
        int playing;                 // the level index played
        std::vector<int> offeredAt;  // levels offering the vehicle
        int next;                    // the saved index afterwards
    };
    const Case cases[] = {
        {"ahead", 3, {6, 9}, 6},         {"behind and ahead", 5, {0, 2, 8}, 8},
        {"only behind", 5, {0, 2}, 5},   {"only the first level", 1, {0}, 1},
        {"the level itself", 4, {4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Build(false);
        LevelSet set = MakeSet(10);
        for (int at : c.offeredAt)
            set[static_cast<size_t>(at)]->level.vehicles = {VehicleType::Human, VehicleType::Drill};
        generator->levelsData = set;
        generator->currentLevelIndex = c.playing;
        Prefs::SetCurrentLevelIndexPlaying(c.playing);
        ui->JumpToLevelOffering(VehicleType::Drill);
        EXPECT_EQ(Prefs::CurrentLevelIndexPlaying(), c.next);
    }
}

// A level index without a record (the first level, or past the table) shows no
// progression panel: the level-complete panel opens and the panel's frame reads nothing.
TEST_F(LevelEnd, ALevelWithoutARecordSkipsTheProgressionPanel) {
    for (int index : {0, 99}) {
        SCOPED_TRACE(index);
        Fresh();
        Build();
        generator->currentLevelIndex = index;
        EXPECT_EQ(UIManager::ProgressionRecord(), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Warning, "No vehicle-progression record for level index"));
        ui->OpenVehicleProgression();
        EXPECT_FALSE(Progression().isActive);
        EXPECT_TRUE(Complete().isActive);
        // Opened anyway, the progression panel offers its OK button and no unlock.
        Progression().OpenPanel();
        StepSeconds(2.0f);
        EXPECT_TRUE(Visible(Progression().OkButton));
        Progression().ClosePanel();
        StepSeconds(1.0f);
        EXPECT_EQ(TrackedEvents("itemUnlocked").size(), 0u);
    }
}

TEST_F(LevelEnd, TheTrophyShowsThePositionAndTheLastPastTheList) {
    Build();
    for (const auto& [position, trophy] : {std::pair{0, 0}, {1, 1}, {3, 3}, {4, 3}, {7, 3}, {-1, 0}}) {
        ui->SetTrophyImageIndex(position);
        EXPECT_EQ(ui->positionTrophyImage->sprite, ui->positionTrophiesSprites[static_cast<size_t>(trophy)])
            << position;
        EXPECT_EQ(ui->TrophyImageIndex, position);
    }
    ui->positionTrophiesSprites.clear();
    ui->SetTrophyImageIndex(2);
    EXPECT_TRUE(log.Contains(LogType::Error, "No trophy pictures"));
    // The finish shows the place won.
    Fresh();
    Build();
    Finish(2);
    EXPECT_EQ(ui->positionTrophyImage->sprite, "TrophyBronze");
}

// Quitting after a passed level whose cash was not claimed pays cashPerLevel, once.
TEST_F(LevelEnd, QuittingAPassedLevelUnclaimedPaysTheQuitBonusOnce) {
    struct Case {
        const char* what;
        bool passed;
        bool claimed;
        int cash;
    };
    for (const Case& c : {Case{"passed, not claimed", true, false, 1150}, Case{"claimed", true, true, 1000},
                          Case{"not passed", false, false, 1000}}) {
        SCOPED_TRACE(c.what);
        Fresh();
        Prefs::SetUserCash(1000);
        Build();
        RaceScene::StartLevel(race);
        StepFrames(2);
        if (c.passed) levelManager->LevelComplete(0);
        ui->_cashCollected = c.claimed;
        Engine::Shutdown();
        Restart();
        EXPECT_EQ(Prefs::UserCash(), c.cash);
    }
}

}  // namespace
