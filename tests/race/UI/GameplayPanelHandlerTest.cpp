// The race HUD on the race scene: the picture shuffle at the level start, the chosen
// button, the power-up offer with its one swap, the power-up given 0.25 s after a grant and
// taken back when it runs out, and the grants that come too late.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/race/VehiclePictures.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "race/Player/VehicleController.h"
#include "race/SO/VehicleData.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"
#include "sdk/admob/MobileAdsTesting.h"
#include "tests/race/Level/LevelFixture.h"

using AddOns::Prefs;

namespace {

// Fixture that builds the race scene and brings it to the point where the HUD can be tested.
// Preferences are set before Build, which creates the scene and stores the pointers the tests use;
// Play then passes the splash screen, presses play and waits for the shuffle. Times in the
// power-up tests therefore count from the frame in which the shuffle settled. A test that runs
// several cases calls Fresh and then Build again, which replaces the pointers.
class RaceHudPlay : public LevelFixture {
protected:
    void Build(bool monetization = false) {
        RaceScene::Options o;
        // Off unless a test asks for it; only the test that presses the offer and watches an ad
        // needs it.
        o.monetization = monetization;
        race = RaceScene::Build(o);
        ui = race.uiManager;
        hud = race.hud;
        player = race.racers.player;
    }
    void UntilMenu() {
        // The frame limit keeps a splash screen that never ends from hanging the test run.
        for (int i = 0; i < 1000 && UIManager::DisplayingSplashScreen; ++i)
            StepFrames(1);
        StepFrames(1);
    }
    // Presses play and steps until the shuffle has settled the buttons.
    void Play() {
        UntilMenu();
        // The ASSERT macros need a function that returns void, and a failure here leaves Play but
        // not the test that called it.
        ASSERT_TRUE(race.menu.playButton->Click());
        for (int i = 0; i < 1000 && !hud->shuffleDone(); ++i)
            StepFrames(1);
        ASSERT_TRUE(hud->shuffleDone());
    }
    Button* ButtonOf(size_t i) const { return hud->selectionButtons[i].mainButton->GetComponent<Button>(); }
    // True when no visible button can be pressed. Hidden buttons are skipped, so it is also true
    // when none is visible.
    bool Locked() const {
        for (size_t i = 0; i < hud->selectionButtons.size(); ++i)
            if (hud->selectionButtons[i].mainButton->activeSelf() && ButtonOf(i)->interactable) return false;
        return true;
    }
    // The power-up button on show (popped in), or none.
    GameObject* OfferedPowerUp() const {
        // A button still growing or shrinking does not count as offered, since its scale is below
        // 0.99. Where a test needs a button to be fully gone, it checks activeSelf as well.
        for (GameObject* b : {ui->hoverBoardButton.Get(), ui->sleighButton.Get()})
            if (b && b->activeSelf() && b->transform()->localScale().x > 0.99f) return b;
        return nullptr;
    }

    UIManager* ui = nullptr;
    GameplayPanelHandler* hud = nullptr;
    VehicleController* player = nullptr;
};

// [shuffle]

TEST_F(RaceHudPlay, TheShuffleNeverRepeatsAButtonsLastPictureAndEndsOnTheOfferedOnes) {
    struct Case {
        int levelIndex;
        size_t shown;
    };
    for (Case c : {Case{2, 3}, Case{1, 2}}) {
        SCOPED_TRACE(c.levelIndex);
        Fresh();
        Prefs::SetCurrentLevelIndexPlaying(c.levelIndex);
        Build();
        // Matches the 0.1 s frame stepped in the pass loop, so that each step moves the shuffle on
        // by one pass and every pass can be read.
        hud->timer = 0.1f;
        UntilMenu();
        const std::vector<VehicleType> offered = race.generator->availableVehicles;
        ASSERT_EQ(offered.size(), c.shown);
        // The shuffle may show any unlocked vehicle, not just the ones the level offers, so the
        // pictures are checked against this wider set.
        std::set<std::string> unlocked;
        for (int t = 0; t < kVehicleTypeCount; ++t)
            if (VehicleData::Live().IsVehicleUnlocked(static_cast<VehicleType>(t)))
                unlocked.insert(ui->vehicleUiIcons[static_cast<size_t>(t)]);

        ASSERT_TRUE(race.menu.playButton->Click());
        std::vector<std::vector<std::string>> passes;
        // The first pass is read straight after the click, before any frame is stepped, so its
        // pictures must be set by the click itself.
        for (int pass = 0; pass < hud->numberOfIterations; ++pass) {
            EXPECT_TRUE(Locked()) << "the buttons wait for the shuffle";
            std::vector<std::string> now;
            for (size_t i = 0; i < c.shown; ++i)
                now.push_back(hud->selectionButtons[i].buttonIcon->sprite);
            passes.push_back(now);
            StepFrames(1, 0.1f);
        }
        ASSERT_TRUE(hud->shuffleDone());
        // A picture is compared only with the one the same button showed in the pass before. Two
        // buttons showing the same picture in one pass is not checked.
        for (size_t p = 0; p < passes.size(); ++p)
            for (size_t i = 0; i < c.shown; ++i) {
                SCOPED_TRACE(testing::Message() << "pass " << p << ", button " << i);
                EXPECT_TRUE(unlocked.count(passes[p][i])) << passes[p][i] << " is not an unlocked vehicle";
                if (p > 0) {
                    EXPECT_NE(passes[p][i], passes[p - 1][i]);
                }
            }
        for (size_t i = 0; i < c.shown; ++i)
            EXPECT_EQ(hud->selectionButtons[i].buttonIcon->sprite,
                      VehiclePictures::Names()[static_cast<size_t>(offered[i])]);
        // Buttons beyond the offered vehicles must be hidden: with two vehicles on level 1, the
        // button at index 2 is off.
        for (size_t i = 0; i < hud->selectionButtons.size(); ++i)
            EXPECT_EQ(hud->selectionButtons[i].mainButton->activeSelf(), i < c.shown) << "button " << i;
        EXPECT_FALSE(Locked());
    }
}

TEST_F(RaceHudPlay, ALevelThatStartsWithTheHumanChoosesTheFirstButton) {
    Prefs::SetCurrentLevelIndexPlaying(2);  // the human, the car and the boat
    Build();
    Play();
    ASSERT_EQ(race.generator->availableVehicles[0], VehicleType::Human);
    EXPECT_EQ(hud->prevButton(), 0);
    EXPECT_EQ(player->currentVehicleType, VehicleType::Human);
    EXPECT_EQ(hud->selectionButtons[0].mainButtonIcon->sprite, hud->selectedIcon);
    EXPECT_FLOAT_EQ(hud->selectionButtons[0].mainButton->transform()->localScale().x, 1.1f);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(hud->selectionButtons[i].mainButtonIcon->sprite, hud->unSelectedIcon);
        EXPECT_FLOAT_EQ(hud->selectionButtons[i].mainButton->transform()->localScale().x, 1.0f);
    }
    // The third button is the boat. The click must change the shape and move the highlight, and
    // the button's index, 2, becomes the one remembered for after a power-up.
    ASSERT_TRUE(ButtonOf(2)->Click());
    EXPECT_EQ(player->currentVehicleType, VehicleType::Boat);
    EXPECT_EQ(hud->selectionButtons[0].mainButtonIcon->sprite, hud->unSelectedIcon);
    EXPECT_EQ(hud->selectionButtons[2].mainButtonIcon->sprite, hud->selectedIcon);
    EXPECT_EQ(hud->beforeHoverBoardVehicleIndex, 2);
}

TEST_F(RaceHudPlay, AuthoringSlipsAreLoggedNotFollowedOutOfRange) {
    Build();
    UntilMenu();
    // Changed after the scene has set itself up and before play is pressed, so the shuffle meets
    // one vehicle for its three buttons.
    race.generator->availableVehicles = {VehicleType::Car};
    // Two extra names make 19 pictures for 17 vehicle types, the numbers the error message below
    // must carry.
    ui->vehicleUiIcons.push_back("Rocket");
    ui->vehicleUiIcons.push_back("Unicycle");
    ASSERT_TRUE(race.menu.playButton->Click());
    StepSeconds(2.0f);
    ASSERT_TRUE(hud->shuffleDone());
    EXPECT_TRUE(log.Contains(LogType::Warning, "The level offers 1 vehicles"));
    EXPECT_TRUE(log.Contains(LogType::Error, "19 vehicle pictures for 17 vehicles"));
    EXPECT_TRUE(hud->selectionButtons[0].mainButton->activeSelf());
    EXPECT_FALSE(hud->selectionButtons[1].mainButton->activeSelf()) << "no vehicle behind it: hidden, not blank";
    EXPECT_FALSE(hud->selectionButtons[2].mainButton->activeSelf());
    EXPECT_EQ(hud->selectionButtons[0].buttonIcon->sprite, "Car");

    // Fewer debug texts than the twelfth the audio ads write to.
    ui->playerPrefValueText.resize(5);
    // The list now holds 5 texts, so the write to the twelfth falls outside it and must end in a
    // warning instead of an access past the end.
    RaceView().WriteDebugText(RaceDebugText::AudioAdsStatus, "playing");
    ui->UpdateABTestTexts();
    EXPECT_TRUE(log.Contains(LogType::Warning, "debug texts"));
}

// [power-up offer]

TEST_F(RaceHudPlay, NoPowerUpIsOfferedBeforeTheEndOfLevelTwo) {
    Prefs::SetUserLev(2);
    Prefs::SetPreviousLevelIndexCompleted(2);
    Build();
    Play();
    // 35 s covers both the time at which an offer would first show and the time at which it would
    // be swapped.
    for (int i = 0; i < 35; ++i) {
        StepSeconds(1.0f);
        ASSERT_EQ(OfferedPowerUp(), nullptr) << "at " << i + 1 << " s";
    }
    // OfferedPowerUp does not report a button that is still popping in, so the active flags are
    // checked too.
    EXPECT_FALSE(ui->hoverBoardButton->activeSelf());
    EXPECT_FALSE(ui->sleighButton->activeSelf());
}

TEST_F(RaceHudPlay, APowerUpShowsAfterASecondAndAHalfAndGivesWayOnceAfterThirtySeconds) {
    // Which power-up comes first depends on the random state, so the test reads the first one from
    // the scene and expects the same timing under each seed.
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        Fresh();
        Random::InitState(static_cast<int>(seed));
        Prefs::SetUserLev(3);
        Build();
        Play();
        StepSeconds(1.4f);
        EXPECT_FALSE(ui->hoverBoardButton->activeSelf());
        EXPECT_FALSE(ui->sleighButton->activeSelf());
        // 1.9 s after the shuffle, which leaves the button time to grow to full size after it
        // appears at 1.5 s.
        StepSeconds(0.5f);
        GameObject* first = OfferedPowerUp();
        ASSERT_NE(first, nullptr);
        GameObject* other = first == ui->hoverBoardButton.Get() ? ui->sleighButton.Get() : ui->hoverBoardButton.Get();
        EXPECT_FALSE(other->activeSelf());

        StepSeconds(29.5f);  // 30.1 s after the offer began to show
        EXPECT_FALSE(other->activeSelf());
        // The two steps put the swap between 31.4 s and 32.2 s after the shuffle, with both pop
        // animations finished by the later time.
        StepSeconds(0.8f);
        EXPECT_FALSE(first->activeSelf()) << "popped out";
        EXPECT_EQ(OfferedPowerUp(), other) << "and the other in";
        // Longer than another 30 s wait, so a swap that repeated would have brought the first
        // button back.
        StepSeconds(40.0f);
        EXPECT_EQ(OfferedPowerUp(), other) << "the swap happens once";
        EXPECT_FALSE(first->activeSelf());
    }
}

// [power-up given]

TEST_F(RaceHudPlay, AGrantGivesThePowerUpAQuarterSecondLaterAndItsEndGivesTheShapeBack) {
    struct Case {
        bool hoverBoard;
        VehicleType shape;
    };
    for (Case c : {Case{true, VehicleType::HoverBoard}, Case{false, VehicleType::Sleigh}}) {
        SCOPED_TRACE(ToString(c.shape));
        Fresh();
        Prefs::SetUserLev(3);
        Prefs::SetCurrentLevelIndexPlaying(2);
        Build();
        Play();
        // Level 2 starts as the human. Choosing the car first means the later return to the car
        // shows that the chosen shape was restored, not the starting one.
        ASSERT_TRUE(ButtonOf(1)->Click());
        ASSERT_EQ(player->currentVehicleType, VehicleType::Car);
        StepSeconds(2.0f);
        ASSERT_NE(OfferedPowerUp(), nullptr);
        // Short power-ups, so that the level is still on when they run out.
        player->hoverBoardDuration = player->SleighDuration = 3.0f;

        // The ad's grant.
        ui->StartCoroutine(c.hoverBoard ? ui->DelayEquipHoverBoard() : ui->DelayEquipSleigh());
        // The grant takes effect after 0.25 s: at 0.2 s the racer is still a car, and the next
        // step to 0.3 s passes the delay.
        StepSeconds(0.2f);
        EXPECT_EQ(player->currentVehicleType, VehicleType::Car);
        StepSeconds(0.1f);
        ASSERT_EQ(player->currentVehicleType, c.shape);
        EXPECT_TRUE(Locked());
        GameObject* timer = (c.hoverBoard ? ui->hoverBoardTimerParent : ui->sleighTimerParent).Get();
        Image* fill = (c.hoverBoard ? ui->hoverBoardFillImage : ui->sleighFillImage).Get();
        EXPECT_TRUE(timer->activeSelf());
        // About 0.05 s of the 3 s has run, which leaves the fill near 0.98.
        EXPECT_GT(fill->fillAmount(), 0.95f);
        EXPECT_EQ(ui->itemUsed, c.hoverBoard ? "Hoverboard" : "Sleigh");
        EXPECT_EQ(race.levelManager->lastItemUsedInLev, ui->itemUsed);
        EXPECT_EQ(OfferedPowerUp(), nullptr);

        // It counts down, then the racer takes the shape of the button chosen before it.
        const float duration = c.hoverBoard ? player->hoverBoardDuration : player->SleighDuration;
        // With the 0.05 s already gone, 1.55 s of 3 s has passed and the fill is near 0.48, within
        // the tolerance.
        StepSeconds(duration * 0.5f);
        EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.05f);
        EXPECT_EQ(OfferedPowerUp(), nullptr) << "no swap after a power-up";
        // Brings the total to about 3.15 s, just past the end of the power-up.
        StepSeconds(duration * 0.5f + 0.1f);
        EXPECT_EQ(player->currentVehicleType, VehicleType::Car);
        EXPECT_FALSE(timer->activeSelf());
        EXPECT_FALSE(Locked());
        EXPECT_EQ(hud->prevButton(), 1);
        // Passes the 30 s swap time again, now that the power-up is over, to show that no new
        // offer follows.
        StepSeconds(31.0f);
        EXPECT_EQ(OfferedPowerUp(), nullptr) << "one power-up a level";
    }
}

TEST_F(RaceHudPlay, AGrantAfterTheFinishOrASecondOneGivesNothing) {
    Prefs::SetUserLev(3);
    Build();
    Play();
    StepSeconds(2.0f);
    race.levelManager->LevelComplete(0);
    // Read after the finish, so that a change of shape made by the finish itself is not taken for
    // the effect of the grant.
    const VehicleType after = player->currentVehicleType;
    ui->StartCoroutine(ui->DelayEquipHoverBoard());
    // Twice the 0.25 s delay, so the grant has had its chance to act before the checks.
    StepSeconds(0.5f);
    EXPECT_EQ(player->currentVehicleType, after);
    EXPECT_EQ(ui->itemUsed, "none");
    EXPECT_TRUE(log.Contains(LogType::Warning, "A power-up was granted after its level had ended"));

    Fresh();
    Prefs::SetUserLev(3);
    Build();
    Play();
    StepSeconds(2.0f);
    // Both grants start in the same frame and wait equally long, so the order of these two calls
    // decides which one is given.
    ui->StartCoroutine(ui->DelayEquipSleigh());
    ui->StartCoroutine(ui->DelayEquipHoverBoard());
    StepSeconds(0.5f);
    EXPECT_EQ(player->currentVehicleType, VehicleType::Sleigh) << "the first grant only";
    EXPECT_EQ(ui->itemUsed, "Sleigh");
}

// The press through the ad: both buttons go and the swap stops at the press; the ad's
// grant gives the power-up; a refused ad gives the button back.
TEST_F(RaceHudPlay, APressTakesTheOfferAwayUntilTheAdAnswers) {
    struct Case {
        const char* reward;
        bool granted;
    };
    for (Case c : {Case{"beforeClose", true}, Case{"none", false}}) {
        SCOPED_TRACE(c.reward);
        Fresh();
        // The ad's answer is scripted before Build, so it is in place before the scene can ask for
        // an ad.
        sdk::admob::MobileAdsTesting::Script().SetFormat("rewarded", {{"showSeconds", 0}, {"reward", c.reward}});
        Prefs::SetUserLev(3);
        Build(true);
        Play();
        auto* ads = VantrelMonetization::AdsManagement::AdsManager::Instance.Get();
        // The press needs a button at full size and a loaded ad, which become ready independently.
        // The loop gives up after 600 frames, and the asserts below tell which of the two was
        // missing.
        for (int i = 0; i < 600 && !(OfferedPowerUp() && ads->RewardedAdAvailable()); ++i)
            StepFrames(1);
        GameObject* offered = OfferedPowerUp();
        ASSERT_NE(offered, nullptr);
        ASSERT_TRUE(ads->RewardedAdAvailable());
        // Noted before the click, because the click hides both buttons and the later check needs
        // to know which kind was pressed.
        const bool hoverBoard = offered == ui->hoverBoardButton.Get();
        ASSERT_TRUE(offered->GetComponent<Button>()->Click());
        // No frame has been stepped since the click, so both buttons must go within the click
        // itself.
        EXPECT_FALSE(ui->hoverBoardButton->activeSelf());
        EXPECT_FALSE(ui->sleighButton->activeSelf());
        StepSeconds(1.0f);
        ASSERT_TRUE(sdk::admob::MobileAdsTesting::IsShowingFullScreenAd());
        // A granted ad is watched past the swap's time, which the press stopped; a refused
        // one is closed at once.
        StepSeconds(c.granted ? 35.0f : 0.5f);
        EXPECT_EQ(OfferedPowerUp(), nullptr);
        ASSERT_TRUE(sdk::admob::MobileAdsTesting::CloseFullScreenAd());
        // Enough for the 0.25 s delay of a grant, or for the button to pop back in after a
        // refusal.
        StepSeconds(2.0f);
        if (c.granted) {
            EXPECT_EQ(player->currentVehicleType, hoverBoard ? VehicleType::HoverBoard : VehicleType::Sleigh);
            EXPECT_EQ(OfferedPowerUp(), nullptr);
        } else {
            EXPECT_EQ(ui->itemUsed, "none");
            // It must be the button that was pressed, not the other power-up, and back at full
            // size.
            EXPECT_EQ(OfferedPowerUp(), offered) << "a refused ad gives the button back";
        }
    }
}

}  // namespace
