/*
 * Plays the windowed race in simulated frames of a sixtieth of a second and checks the phase it
 * reports against the level state, the player's vehicle and the saved level. A test loads the
 * race, waits for the splash to go, then puts keys and taps between the engine step and
 * AfterFrame, after which the new phase can be read. Scene objects are fetched again through
 * RaceScene::Current(), because going on to the next level replaces the scene. The waiting loops
 * are bounded by frame counts, so a condition that never comes ends in a failed check instead of a
 * hang.
 */
#include <gtest/gtest.h>

#include "app/RaceAutoplay.h"
#include "app/RaceInWindow.h"
#include "content/race/RaceScene.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/PrivacyPolicyManager.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/VehicleController.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"
#include "sdk/admob/MobileAdsTesting.h"
#include "tests/support/SceneFixture.h"

// The window's race flow driven as the window drives it: a frame, then the input of that
// frame, then AfterFrame.
class RaceInWindowFlow : public SceneFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        SceneFixture::SetUp();
        // Fixes the screen size that the hard-coded centre tap in Frame relies on.
        Screen::SetSize(540, 960);
        RaceScene::Register();
    }

    void Frame(char key = 0, bool tapCentre = false) {
        Engine::StepFrame(kDt);
        // The new input frame is opened after the engine step, so the key events below are the
        // ones AfterFrame sees. The key is already up again by then: what is tested is a press,
        // not a key held down.
        engine::detail::BeginInputFrame();
        if (key) {
            engine::detail::InputKeyEvent(key, true);
            engine::detail::InputKeyEvent(key, false);
        }
        // Half of the 540 by 960 screen set in SetUp.
        if (tapCentre) EventSystem::Tap({270, 480});
        race.AfterFrame();
    }
    // Taps the middle of a UI object as the window's pointer would.
    static bool TapOn(Component* c) {
        Vector3 corners[4];
        c->GetComponent<RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 are diagonally opposite, so their average is the middle of the object
        // wherever its pivot lies. The result is in canvas units and has to be converted, as Tap
        // takes screen positions.
        return EventSystem::Tap(
            EventSystem::CanvasToScreen({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f}));
    }
    // Checks the condition before each frame, so no frame runs if it already holds. The default
    // limit is 1800 frames, 30 seconds of game time. Running out of frames is not reported, so
    // callers have to assert the condition themselves where it matters.
    void FramesUntil(const std::function<bool()>& done, int limit = 60 * 30) {
        for (int i = 0; i < limit && !done(); ++i)
            Frame();
    }

    // Looked up on each call, since a pointer kept from before a level change would belong to the
    // old scene.
    LevelManager* levelManager() const { return RaceScene::Current().levelManager; }
    VehicleController* player() const { return RaceScene::Current().racers.player; }

    AppOptions options;
    // Must stay declared after options: members are built in declaration order and this one is
    // initialised from it. It also exists before SetUp registers the scene, which is why loading
    // is a separate call.
    RaceInWindow race{options};
};

TEST_F(RaceInWindowFlow, ThePlayButtonStartsTheLevelAndTheNumberKeysSwitchTheShape) {
    race.Load();
    Frame();
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Menu);
    EXPECT_FALSE(race.PressPlay()) << "the splash covers the menu";
    FramesUntil([] { return !UIManager::DisplayingSplashScreen; });
    RaceScene::Scene scene = RaceScene::Current();
    ASSERT_TRUE(scene.uiManager->mainPanel->activeInHierarchy());
    EXPECT_FALSE(scene.uiManager->gameplayPanel->activeInHierarchy());
    EXPECT_NE(levelManager()->currentLevelState, LevelState::InPlay);

    ASSERT_TRUE(TapOn(scene.menu.playButton));
    Frame();
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Playing);
    EXPECT_EQ(levelManager()->currentLevelState, LevelState::InPlay);
    EXPECT_FALSE(scene.uiManager->mainPanel->activeInHierarchy());
    EXPECT_TRUE(scene.uiManager->gameplayPanel->activeInHierarchy());

    // The offered vehicles are read only once the HUD's shuffle has ended; the number keys are
    // tried against that settled list.
    FramesUntil([&] { return scene.hud->shuffleDone(); });
    // A copy of the list, in button order: key '1' stands for index 0 and key '2' for index 1.
    const auto offered = RaceScene::Current().generator->availableVehicles;
    ASSERT_GE(offered.size(), 2u);
    Frame('2');
    EXPECT_EQ(player()->currentVehicleType, offered[1]);
    Frame('1');
    EXPECT_EQ(player()->currentVehicleType, offered[0]);
    Frame('9');
    EXPECT_EQ(player()->currentVehicleType, offered[0]) << "other keys do nothing";
}

TEST_F(RaceInWindowFlow, TheSpaceBarStartsAndAPassedLevelIsFollowedByTheNext) {
    race.Load();
    FramesUntil([] { return !UIManager::DisplayingSplashScreen; });
    Frame(' ');
    ASSERT_EQ(race.phase(), RaceInWindow::Phase::Playing);
    const int level = AddOns::Prefs::UserLev();
    // At most 7200 frames, two minutes of game time. The recommended vehicle is pressed before
    // each frame, so the level is won by play and not by setting its state.
    for (int i = 0; i < 60 * 120 && race.phase() == RaceInWindow::Phase::Playing; ++i) {
        RaceScene::Scene scene = RaceScene::Current();
        RaceAutoplay::PressRecommended(scene);
        Frame();
    }
    ASSERT_EQ(race.phase(), RaceInWindow::Phase::Passed);
    EXPECT_EQ(race.overlayText(), "Level passed! Tap for the next level");
    EXPECT_EQ(AddOns::Prefs::UserLev(), level + 1);

    Frame();
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Passed) << "the next level waits for the tap";
    // The reference turns false once its object is destroyed, which is how the check below tells a
    // rebuilt scene from a reused one.
    Ref<GameObject> before = RaceScene::Current().generator->gameObject();
    Frame(0, true);
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Menu);
    EXPECT_EQ(race.overlayText(), "");
    EXPECT_FALSE(before) << "the race scene was built anew";
    EXPECT_EQ(RaceScene::Current().generator->currentLevelIndex, level + 1);
}

TEST_F(RaceInWindowFlow, EscapeQuits) {
    race.Load();
    // 27 is the character code of Escape.
    Frame(27);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(RaceInWindowFlow, AutoplayPlaysTheRequestedLevelsThenQuits) {
    AppOptions autoplay;
    autoplay.autoplay = true;
    autoplay.levels = 2;
    RaceInWindow played(autoplay);
    played.Load();
    // Up to five minutes of game time for both levels. No input is sent: autoplay has to start,
    // play and advance from AfterFrame alone.
    for (int i = 0; i < 60 * 300 && !Application::quitRequested(); ++i) {
        Engine::StepFrame(kDt);
        played.AfterFrame();
    }
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(played.levelsPassed(), 2);
    EXPECT_EQ(played.phase(), RaceInWindow::Phase::Passed) << "the last level is not followed by another";
    // Two passed levels take the saved level from 1 to 3, so the last pass is saved even though no
    // next level is loaded.
    EXPECT_EQ(AddOns::Prefs::UserLev(), 3);
}

// A power-up button shows a test ad that stays until it is closed; its card's close button
// ends it, and the reward gives the power-up.
TEST_F(RaceInWindowFlow, ThePowerUpsTestAdCardGrantsIt) {
    AddOns::Prefs::SetUserLev(3);
    // Zero seconds keeps the ad from ending by itself, so the reward can come only from the close
    // button pressed below.
    sdk::admob::MobileAdsTesting::Script().SetFormat("rewarded", {{"showSeconds", 0}});
    race.Load();
    FramesUntil([] { return !UIManager::DisplayingSplashScreen; });
    ASSERT_TRUE(race.PressPlay());
    Button* offered = nullptr;
    // The condition also records which button it found. A button counts only when it has grown to
    // nearly full size, and the wait goes on until a rewarded ad is ready too, as a tap before
    // that would have no ad to show.
    FramesUntil([&] {
        RaceScene::Scene s = RaceScene::Current();
        for (Button* b : {s.hudExtras.hoverBoardButton, s.hudExtras.sleighButton})
            if (b && b->gameObject()->activeInHierarchy() && b->transform()->localScale().x > 0.99f) offered = b;
        return offered && s.monetization.adsManager && s.monetization.adsManager->RewardedAdAvailable();
    });
    ASSERT_NE(offered, nullptr);
    // Either power-up may be the one offered, so the expected vehicle is derived from the button
    // found.
    const bool hoverBoard = offered == RaceScene::Current().hudExtras.hoverBoardButton;
    ASSERT_TRUE(TapOn(offered));
    FramesUntil([&] { return race.adCard().shown(); }, 60);
    ASSERT_TRUE(race.adCard().shown());
    EXPECT_EQ(race.adCard().title(), "Test ad: rewarded");
    // An open card must not have granted anything yet.
    EXPECT_NE(player()->currentVehicleType, hoverBoard ? VehicleType::HoverBoard : VehicleType::Sleigh);

    // The card's close button, as the player taps it.
    Button* closeButton = nullptr;
    // The name alone could match another panel's button, so the parent has to be the card as well.
    for (Button* b : FindObjectsOfType<Button>())
        if (b->gameObject()->name == "CloseButton" && b->transform()->parent() &&
            b->transform()->parent()->gameObject()->name == "Card")
            closeButton = b;
    ASSERT_NE(closeButton, nullptr);
    ASSERT_TRUE(TapOn(closeButton));
    FramesUntil(
        [&] { return player()->currentVehicleType == (hoverBoard ? VehicleType::HoverBoard : VehicleType::Sleigh); },
        120);
    EXPECT_EQ(player()->currentVehicleType, hoverBoard ? VehicleType::HoverBoard : VehicleType::Sleigh);
    EXPECT_FALSE(race.adCard().shown());
}

// The game's own scene, with its first-run privacy popup over everything.
class RaceInWindowWithPopup : public RaceInWindowFlow {
protected:
    // The base class has already registered the scene without the popup; registering again with
    // the option on has to come after it to take effect.
    void SetUp() override {
        RaceInWindowFlow::SetUp();
        RaceScene::Options o;
        o.privacyPopup = true;
        RaceScene::Register(o);
    }
};

TEST_F(RaceInWindowWithPopup, NothingStartsUnderThePopupUntilContinue) {
    race.Load();
    // The splash runs its bar under the popup; the menu it leaves stays under the popup.
    FramesUntil([] { return !UIManager::DisplayingSplashScreen; });
    Frame(' ', true);
    // The result is ignored on purpose: what counts is that the phase stays at the menu, whatever
    // the tap lands on.
    TapOn(RaceScene::Current().menu.playButton);
    Frame();
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Menu) << "a tap or the space bar under the popup starts nothing";
    EXPECT_EQ(levelManager()->currentLevelState, LevelState::ToBeStart);

    Vector3 corners[4];
    GameObject::Find("Continue")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    ASSERT_TRUE(EventSystem::Tap(
        EventSystem::CanvasToScreen({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f})));
    Frame();
    // Once accepted, the popup has to be gone and time running at normal speed, or the level could
    // not be played.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(FindObjectOfType<PrivacyPolicyManager>());
    ASSERT_TRUE(TapOn(RaceScene::Current().menu.playButton));
    Frame();
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Playing);
}

TEST_F(RaceInWindowWithPopup, AutoplayPressesContinueThenPlays) {
    options.autoplay = true;
    // A second instance is needed because the fixture's race was built before autoplay was
    // switched on.
    RaceInWindow autoplay{options};
    autoplay.Load();
    for (int i = 0; i < 600 && autoplay.phase() == RaceInWindow::Phase::Menu; ++i) {
        Engine::StepFrame(kDt);
        autoplay.AfterFrame();
    }
    EXPECT_EQ(autoplay.phase(), RaceInWindow::Phase::Playing);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The stored key shows that autoplay went through the popup's acceptance and did not merely
    // start the level beneath it.
    EXPECT_TRUE(PlayerPrefs::HasKey("PrivacyPolicyAccepted"));
}
