// The race scene's camera rig, diagnostics displays, privacy popup and memory alert, as
// the scene builds them.

#include <gtest/gtest.h>

#include "content/race/RaceScene.h"
#include "foundation/AddOns/FPSDisplay.h"
#include "foundation/AddOns/MemoryProfilerDisplay.h"
#include "foundation/MemoryAlert.h"
#include "foundation/PrivacyPolicyManager.h"
#include "race/Camera/CameraController.h"
#include "race/Player/VehicleController.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

// Each test builds the race scene directly through RaceScene::Build, with options that start from
// Without and switch on just what the test is about.
class RaceSceneOverlays : public SceneFixture {
protected:
    static RaceScene::Options Without() {
        RaceScene::Options o;
        o.monetization = false;
        return o;
    }
    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre: (100, 50) and
    // (300, 150) give (200, 100). The point is turned from canvas to screen units because that is
    // what Tap takes.
    static Vector2 ScreenCentre(const GameObject& go) {
        Vector3 corners[4];
        go.GetComponent<RectTransform>()->GetWorldCorners(corners);
        return EventSystem::CanvasToScreen(
            {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f});
    }
};

TEST_F(RaceSceneOverlays, TheCameraHoldsItsStartViewUntilTheLevelStartsThenFollowsThePlayer) {
    RaceScene::Scene race = RaceScene::Build(Without());
    CameraController* camera = CameraController::inst.Get();
    ASSERT_EQ(camera, race.camera);
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), camera->gameObject());
    ASSERT_TRUE(camera->victoryParticle);
    EXPECT_FALSE(camera->victoryParticle->activeSelf());
    EXPECT_EQ(camera->target.Get(), race.racers.player->transform());

    StepFrames(2);
    // Noted after two frames, once the scene has come up. The comparison 30 frames later is exact,
    // so the slightest drift fails.
    const Vector3 startView = camera->transform()->position();
    StepFrames(30);
    EXPECT_EQ(camera->transform()->position(), startView) << "the menu's view stands";

    RaceScene::StartLevel(race);
    EXPECT_TRUE(camera->firstTouch);
    // The intro lasts 1 / 1.4 = 0.714 seconds, so 0.75 is just past its end.
    StepSeconds(0.75f);
    EXPECT_FALSE(camera->isFirstTime) << "the intro is over in 1 / 1.4 s";
    StepSeconds(2.0f);
    // Camera and racer both move, so the camera's place is compared relative to the racer. The
    // first offset is taken 2.75 seconds after the start, when the camera has had time to settle,
    // and the second one a second later.
    const Vector3 offset = camera->transform()->position() - race.racers.player->transform()->position();
    StepSeconds(1.0f);
    const Vector3 later = camera->transform()->position() - race.racers.player->transform()->position();
    EXPECT_GT(race.racers.player->transform()->position().z, startView.z) << "the racer ran on";
    EXPECT_NEAR(later.x, offset.x, 0.2f);
    // The limit along the track is wider than the sideways one, which leaves room for a small lag
    // as the racer's speed changes.
    EXPECT_NEAR(later.z, offset.z, 0.5f) << "the camera keeps its place behind the racer";
}

TEST_F(RaceSceneOverlays, DiagnosticsDisplaysComeWithTheOptionAndStayInTheScreensCorner) {
    for (bool diagnostics : {true, false}) {
        SCOPED_TRACE(diagnostics);
        // Without the reset, the displays built in the pass with diagnostics on could still be
        // found in the pass with them off.
        ResetEngine();
        RaceScene::Options o = Without();
        o.diagnostics = diagnostics;
        RaceScene::Build(o);
        StepFrames(2);
        EXPECT_EQ(FindObjectOfType<FPSDisplay>() != nullptr, diagnostics);
        EXPECT_EQ(FindObjectOfType<MemoryProfilerDisplay>() != nullptr, diagnostics);
        // With the option off there is no display to look into, and the lines below would
        // dereference null.
        if (!diagnostics) continue;
        FPSDisplay* fps = FindObjectOfType<FPSDisplay>();
        ASSERT_TRUE(fps->PlayTimeText);
        // Two frames are far less than a second, so the clock still reads zero.
        EXPECT_EQ(fps->PlayTimeText->text(), "Play Time: 00:00");
        Vector3 corners[4];
        fps->GetComponent<RectTransform>()->GetWorldCorners(corners);
        // Corner 0 is the lower left and corner 1 the upper left, so these two checks pin the
        // display to the upper left of the canvas.
        EXPECT_LT(corners[0].x, 100.0f) << "at the left edge";
        EXPECT_GT(corners[1].y, 1500.0f) << "in the upper part";
        EXPECT_FALSE(fps->uguiText->raycastTarget) << "never in the way of a tap";
    }
}

TEST_F(RaceSceneOverlays, ThePrivacyPopupOpensItsConfiguredPageAndContinueStartsTheGame) {
    RaceScene::Options o = Without();
    EXPECT_FALSE(o.privacyPopup) << "a scene built for a test leaves it out";
    RaceScene::Build(o);
    StepFrames(2);
    // The scene built with the default options must hold no popup, so the one found later comes
    // from the option.
    EXPECT_EQ(FindObjectOfType<PrivacyPolicyManager>(), nullptr);

    ResetEngine();
    // Past the launch's splash, whose bar keeps the time running beneath it.
    StepSeconds(UIManager::kSplashLaunchWindow + 0.1f);
    o.privacyPopup = true;
    o.privacy.privacyPolicyLink = "https://policies.example/velkaro";
    RaceScene::Build(o);
    StepFrames(2);
    PrivacyPolicyManager* popup = FindObjectOfType<PrivacyPolicyManager>();
    ASSERT_NE(popup, nullptr);
    // The popup stops the game's time while it waits for an answer.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Text* text = popup->prePopText.Get();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->links().size(), 1u);
    EXPECT_EQ(text->links()[0].id, "https://policies.example/velkaro");

    // A tap on the link's first character.
    const Text::Link& link = text->links()[0];
    // Looks for the line that holds the link's first character. With the link at character 50, a
    // line starting at 40 with 20 characters holds it and the others are skipped, so one tap is
    // made.
    for (const Text::Line& line : text->Layout()) {
        if (link.firstCharacter < line.first || link.firstCharacter >= line.first + line.count) continue;
        // Width of the text that stands before the link on its line; for the line above,
        // characters 40 to 49.
        const float before = Text::Measure(
            std::string_view(text->visibleText()).substr(line.first, link.firstCharacter - line.first), text->fontSize);
        Vector3 corners[4];
        text->rectTransform()->GetWorldCorners(corners);
        const Rect r = text->rectTransform()->rect();
        // The line's corner is given in the rectangle's own coordinates, so taking off xMin and
        // yMin and adding the lower left corner moves it onto the canvas. With a corner at 100, a
        // line at -200, 60 of text before the link and xMin at -250, x is 100 - 200 + 60 + 5 + 250
        // = 215. The 5 and the half font size put the tap inside the character and not on its
        // edge.
        const Vector2 canvasPoint{corners[0].x + line.topLeft.x + before + 5.0f - r.xMin(),
                                  corners[0].y + line.topLeft.y - text->fontSize * 0.5f - r.yMin()};
        EXPECT_TRUE(EventSystem::Tap(EventSystem::CanvasToScreen(canvasPoint)));
    }
    // Exactly one page: the tap must open the link, and open it once. The size is asserted before
    // the entry is read.
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], "https://policies.example/velkaro");

    // "Continue", tapped where it is drawn.
    GameObject* button = GameObject::Find("Continue");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(EventSystem::Tap(ScreenCentre(*button)));
    // Time runs again within the tap itself, before any frame has been stepped.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // The popup is looked for after a frame, which gives its removal time to take effect.
    StepFrames(1);
    EXPECT_EQ(FindObjectOfType<PrivacyPolicyManager>(), nullptr);
    EXPECT_TRUE(PlayerPrefs::HasKey("PrivacyPolicyAccepted"));
}

TEST_F(RaceSceneOverlays, TheSceneHoldsAMemoryAlertThatTurnsTheRacesEffectsOff) {
    RaceScene::Scene race = RaceScene::Build(Without());
    StepFrames(2);
    ASSERT_NE(FindObjectOfType<MemoryAlert>(), nullptr);
    // The first warning alone has to turn the particles off.
    Application::SimulateLowMemory();
    EXPECT_FALSE(race.uiManager->canPlayParticles);
    Application::SimulateLowMemory();
    Application::SimulateLowMemory();
    // The background is checked after three warnings in all, so the test does not tell which of
    // the last two turned it off.
    EXPECT_FALSE(race.uiManager->canShowBg);
}

}  // namespace
