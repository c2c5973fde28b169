#include "app/RaceInWindow.h"

#include "app/RaceAutoplay.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/PrivacyPolicyManager.h"
#include "monetization/AdsManagement/MrecLoadingScreen.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelManager.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

namespace {
constexpr char kEscape = 27;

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
    SceneBuilt();
}

void RaceInWindow::SceneBuilt() {
    _sceneUi = UIManager::Instance;
    _levelEnd.reset();
    // The card belongs to the scene it was built in.
    if (!_adCard.built()) _adCard.Build();
    _phase = Phase::Menu;
}

bool RaceInWindow::PressPlay() {
    RaceScene::Scene scene = RaceScene::Current();
    if (MenuCovered() || !scene.menu.playButton) return false;
    return scene.menu.playButton->Click();
}

void RaceInWindow::AfterFrame() {
    _adCard.Update();
    if (Input::GetKeyDown(kEscape)) Application::Quit();
    const bool raceScene = SceneManager::GetActiveScene().buildIndex == RaceScene::kSceneIndex;
    if (raceScene && UIManager::Instance && UIManager::Instance.Get() != _sceneUi.Get()) {
        const bool levelEnded = _phase == Phase::Passed;
        SceneBuilt();
        if (levelEnded && _autoplay && _levelsPassed >= _autoplayLevels) {
            Application::Quit();
            return;
        }
    }
    RaceScene::Scene scene = RaceScene::Current();
    const LevelState state = scene.levelManager ? scene.levelManager->currentLevelState : LevelState::ToBeStart;
    switch (_phase) {
        case Phase::Menu:
            if (!raceScene) break;
            // The privacy popup comes first; autoplay answers it as a player would.
            if (FindObjectOfType<PrivacyPolicyManager>()) {
                if (_autoplay) RaceAutoplay::AcceptPrivacyPolicy();
                break;
            }
            if ((Input::GetKeyDown(' ') || _autoplay) && state == LevelState::ToBeStart && PressPlay()) {
                _phase = Phase::Playing;
                break;
            }
            if (state == LevelState::InPlay) _phase = Phase::Playing;
            break;
        case Phase::Playing:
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
                // The choices at the level end, drawn as the headless autoplay draws them.
                if (_autoplay) {
                    const bool early = Random::Range(0, 4) == 0;
                    const bool multiply = Random::Range(0, 3) == 0;
                    _levelEnd = std::make_unique<LevelEndAutoplay::LevelEndPlayer>(scene, early, multiply);
                }
            }
            break;
        case Phase::Passed:
            // The level end's panels take the player's taps; the game loads the next scene.
            if (_levelEnd) _levelEnd->Act();
            break;
    }
}
