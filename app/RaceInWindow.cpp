/*
 * Runs the race as a loop of three phases: Menu, Playing, Passed. Load builds the scene and the
 * overlay and returns to Menu. AfterFrame, called after an engine frame, fetches the scene anew,
 * reads keys and taps and moves the phase on; from Passed it calls Load again, which closes the
 * loop. Autoplay goes through the same phases and only adds presses of its own.
 */
#include "app/RaceInWindow.h"

#include "app/RaceAutoplay.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/PrivacyPolicyManager.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelManager.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

namespace {
// Autoplay in the window waits this long (real seconds) on a passed level before the next.
constexpr float kAutoplayPause = 2.0f;
constexpr char kEscape = 27;

// PressPlay clicks the button directly, not through the pointer, so a screen lying over the menu
// would not stop it; this test does.
bool MenuCovered() {
    return UIManager::DisplayingSplashScreen || VantrelMonetization::AdsManagement::MrecLoadingScreen::isLoading;
}

// A vehicle button pressed by its key, as a tap would press it (a hidden or locked button
// does nothing).
void PressVehicleButton(RaceScene::Scene& scene, size_t index) {
    if (!scene.hud || index >= scene.hud->selectionButtons.size()) return;
    if (GameObject* go = scene.hud->selectionButtons[index].mainButton.Get())
        if (auto* button = go->GetComponent<Button>()) button->Click();
}
}  // namespace

void RaceInWindow::Load() {
    SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);

    // The level-end overlay: a dimmed screen that is one big button, on top of the race.
    {
        BuildScope scope;
        GameObject* root = GameObject::CreateUI("LevelEndOverlay");
        root->AddComponent<Canvas>()->sortingOrder = 100;
        GameObject* panel = GameObject::CreateUI("Panel", root->transform());
        auto* rect = static_cast<RectTransform*>(panel->transform());
        // Anchors at opposite corners with a zero size delta stretch the panel over the whole
        // canvas, so a tap anywhere counts.
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        panel->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.35f};
        auto* button = panel->AddComponent<Button>();
        // The callback only sets a flag; AfterFrame does the reload, so the scene is not rebuilt
        // in the middle of this button's own click. It holds this, so the RaceInWindow must
        // outlive the button.
        button->onClick.Add(button, "Tap", [this] { _tapped = true; });
        GameObject* label = GameObject::CreateUI("Label", panel->transform());
        static_cast<RectTransform*>(label->transform())->SetSizeDelta({1000, 160});
        _overlayLabel = label->AddComponent<Text>();
        _overlayLabel->fontSize = 84.0f;
        _overlayLabel->raycastTarget = false;
        _overlay = root;
        root->SetActive(false);
    }
    _adCard.Build();
    // _levelsPassed is left alone here: it adds up over reloads, and autoplay stops by it.
    _tapped = false;
    _phase = Phase::Menu;
}

bool RaceInWindow::PressPlay() {
    RaceScene::Scene scene = RaceScene::Current();
    if (MenuCovered() || !scene.menu.playButton) return false;
    return scene.menu.playButton->Click();
}

void RaceInWindow::AfterFrame() {
    RaceScene::Scene scene = RaceScene::Current();
    _adCard.Update();
    if (Input::GetKeyDown(kEscape)) Application::Quit();
    const bool go = _tapped || Input::GetKeyDown(' ');
    // A tap lives for one frame: outside the Passed phase it is dropped rather than kept for a
    // later overlay.
    _tapped = false;
    const LevelState state = scene.levelManager ? scene.levelManager->currentLevelState : LevelState::ToBeStart;
    switch (_phase) {
        case Phase::Menu:
            // The privacy popup comes first; autoplay answers it as a player would.
            if (FindObjectOfType<PrivacyPolicyManager>()) {
                if (_autoplay) RaceAutoplay::AcceptPrivacyPolicy();
                break;
            }
            // PressPlay comes last because it clicks; the other conditions must hold first. If it
            // fails, as under the splash, the phase stays Menu and autoplay tries again next
            // frame.
            if ((Input::GetKeyDown(' ') || _autoplay) && state == LevelState::ToBeStart && PressPlay()) {
                _phase = Phase::Playing;
                break;
            }
            // A tap on the play button itself does not pass through PressPlay, so the start is
            // noticed from the level state.
            if (state == LevelState::InPlay) _phase = Phase::Playing;
            break;
        case Phase::Playing:
            // The key's distance from '1' is the button index: '2' gives 1, the second button.
            for (char key : {'1', '2', '3'})
                if (Input::GetKeyDown(key)) PressVehicleButton(scene, static_cast<size_t>(key - '1'));
            if (_autoplay) {
                RaceAutoplay::PressRecommended(scene);
                if (RaceAutoplay::TakesPowerUpIn(AddOns::Prefs::UserLev()) && scene.uiManager &&
                    scene.uiManager->itemUsed == "none")
                    RaceAutoplay::PressPowerUp(scene);
            }
            if (state == LevelState::Passed) {
                _phase = Phase::Passed;
                ++_levelsPassed;
                // Real time, so the pause on the overlay does not depend on how game time runs.
                _passedAt = Time::realtimeSinceStartup();
                ShowOverlay("Level passed! Tap for the next level");
            }
            break;
        case Phase::Passed: {
            const bool pauseOver = _autoplay && Time::realtimeSinceStartup() - _passedAt > kAutoplayPause;
            // Checked before the reload, so with 3 levels asked for, the third one's pause ends in
            // quitting, not in a fourth level.
            if (pauseOver && _levelsPassed >= _autoplayLevels)
                Application::Quit();
            else if (go || pauseOver)
                Load();
            break;
        }
    }
}

std::string RaceInWindow::overlayText() const {
    return _overlay && _overlay->activeSelf() && _overlayLabel ? _overlayLabel->text() : std::string();
}

void RaceInWindow::ShowOverlay(const std::string& text) {
    _tapped = false;
    if (_overlayLabel) _overlayLabel->SetText(text);
    if (_overlay) _overlay->SetActive(true);
}
