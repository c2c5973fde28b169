#include <gtest/gtest.h>

#include "app/RaceAutoplay.h"
#include "app/RaceInWindow.h"
#include "content/race/RaceScene.h"
#include "foundation/AddOns/Prefs.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/Player/VehicleController.h"
#include "tests/support/SceneFixture.h"

// The window's race flow driven as the window drives it: a frame, then the input of that
// frame, then AfterFrame.
class RaceInWindowFlow : public SceneFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        SceneFixture::SetUp();
        Screen::SetSize(540, 960);
        RaceScene::Register();
    }

    void Frame(char key = 0, bool tapCentre = false) {
        Engine::StepFrame(kDt);
        engine::detail::BeginInputFrame();
        if (key) {
            engine::detail::InputKeyEvent(key, true);
            engine::detail::InputKeyEvent(key, false);
        }
        if (tapCentre) EventSystem::Tap({270, 480});
        race.AfterFrame();
    }

    LevelManager* levelManager() const { return RaceScene::Current().levelManager; }
    VehicleController* player() const { return RaceScene::Current().racers.player; }

    AppOptions options;
    RaceInWindow race{options};
};

TEST_F(RaceInWindowFlow, ATapStartsTheLevelAndTheNumberKeysSwitchTheShape) {
    race.Load();
    Frame();
    Frame();
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Waiting);
    EXPECT_EQ(race.overlayText(), "Tap to start");
    EXPECT_NE(levelManager()->currentLevelState, LevelState::InPlay);

    Frame(0, true);
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Playing);
    EXPECT_EQ(levelManager()->currentLevelState, LevelState::InPlay);
    EXPECT_EQ(race.overlayText(), "");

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
    Frame();
    Frame(' ');
    ASSERT_EQ(race.phase(), RaceInWindow::Phase::Playing);
    const int level = AddOns::Prefs::UserLev();
    for (int i = 0; i < 60 * 120 && race.phase() == RaceInWindow::Phase::Playing; ++i) {
        RaceAutoplay::PressRecommended(RaceScene::Current());
        Frame();
    }
    ASSERT_EQ(race.phase(), RaceInWindow::Phase::Passed);
    EXPECT_EQ(race.overlayText(), "Level passed! Tap for the next level");
    EXPECT_EQ(AddOns::Prefs::UserLev(), level + 1);

    Frame();
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Passed) << "the next level waits for the tap";
    GameObject* oldGenerator = RaceScene::Current().generator->gameObject();
    Ref<GameObject> before = oldGenerator;
    Frame(0, true);
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Waiting);
    EXPECT_EQ(race.overlayText(), "Tap to start");
    EXPECT_FALSE(before) << "the race scene was built anew";
    EXPECT_EQ(RaceScene::Current().generator->currentLevelIndex, level + 1);
}

TEST_F(RaceInWindowFlow, EscapeQuits) {
    race.Load();
    Frame(27);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(RaceInWindowFlow, AutoplayPlaysTheRequestedLevelsThenQuits) {
    AppOptions autoplay;
    autoplay.autoplay = true;
    autoplay.levels = 2;
    RaceInWindow played(autoplay);
    played.Load();
    for (int i = 0; i < 60 * 300 && !Application::quitRequested(); ++i) {
        Engine::StepFrame(kDt);
        played.AfterFrame();
    }
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(played.levelsPassed(), 2);
    EXPECT_EQ(played.phase(), RaceInWindow::Phase::Passed) << "the last level is not followed by another";
    EXPECT_EQ(AddOns::Prefs::UserLev(), 3);
}

// The game's own scene, with its first-run privacy popup over everything.
class RaceInWindowWithPopup : public RaceInWindowFlow {
protected:
    void SetUp() override {
        RaceInWindowFlow::SetUp();
        RaceScene::Options o;
        o.privacyPopup = true;
        RaceScene::Register(o);
    }
};

TEST_F(RaceInWindowWithPopup, NothingStartsUnderThePopupUntilContinue) {
    race.Load();
    Frame();
    Frame(' ', true);
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Waiting) << "a tap or the space bar under the popup starts nothing";
    EXPECT_EQ(Time::timeScale(), 0.0f);

    Vector3 corners[4];
    GameObject::Find("Continue")->GetComponent<RectTransform>()->GetWorldCorners(corners);
    ASSERT_TRUE(EventSystem::Tap(
        EventSystem::CanvasToScreen({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f})));
    Frame();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Frame(0, true);
    EXPECT_EQ(race.phase(), RaceInWindow::Phase::Playing);
}

TEST_F(RaceInWindowWithPopup, AutoplayPressesContinueThenPlays) {
    options.autoplay = true;
    RaceInWindow autoplay{options};
    autoplay.Load();
    for (int i = 0; i < 5 && autoplay.phase() == RaceInWindow::Phase::Waiting; ++i) {
        Engine::StepFrame(kDt);
        autoplay.AfterFrame();
    }
    EXPECT_EQ(autoplay.phase(), RaceInWindow::Phase::Playing);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("PrivacyPolicyAccepted"));
}
