#include "app/RaceInWindow.h"

#include "app/RaceAutoplay.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "foundation/PrivacyPolicyManager.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/UI/GameplayPanelHandler.h"

namespace {
// Autoplay in the window waits this long (real seconds) on a passed level before the next.
constexpr float kAutoplayPause = 2.0f;
constexpr char kEscape = 27;

// The vehicle pictures are not drawn yet; their names stand in for them.
void LabelVehicleButtons(RaceScene::Scene& scene) {
    if (!scene.hud || !scene.generator) return;
    const auto& offered = scene.generator->availableVehicles;
    for (size_t i = 0; i < scene.hud->selectionButtons.size() && i < offered.size(); ++i)
        if (const Ref<Image>& icon = scene.hud->selectionButtons[i].buttonIcon; icon && icon->sprite.empty())
            icon->sprite = std::string(ToString(offered[i]));
}
}  // namespace

void RaceInWindow::Load() {
    SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);

    // The overlay: a dimmed screen that is one big button, on top of the race's canvas.
    BuildScope scope;
    GameObject* root = GameObject::CreateUI("TapOverlay");
    root->AddComponent<Canvas>()->sortingOrder = 100;
    GameObject* panel = GameObject::CreateUI("Panel", root->transform());
    auto* rect = static_cast<RectTransform*>(panel->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    panel->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.35f};
    auto* button = panel->AddComponent<Button>();
    button->onClick.Add(button, "Tap", [this] { _tapped = true; });
    GameObject* label = GameObject::CreateUI("Label", panel->transform());
    static_cast<RectTransform*>(label->transform())->SetSizeDelta({1000, 160});
    _overlayLabel = label->AddComponent<Text>();
    _overlayLabel->fontSize = 84.0f;
    _overlayLabel->raycastTarget = false;
    _overlay = root;
    ShowOverlay("Tap to start");
    _phase = Phase::Waiting;
}

void RaceInWindow::Start() {
    RaceScene::Scene& scene = RaceScene::Current();
    LabelVehicleButtons(scene);
    if (_overlay) _overlay->SetActive(false);
    RaceScene::StartLevel(scene);
    _phase = Phase::Playing;
}

void RaceInWindow::AfterFrame() {
    RaceScene::Scene& scene = RaceScene::Current();
    if (Input::GetKeyDown(kEscape)) Application::Quit();
    const bool go = _tapped || Input::GetKeyDown(' ');
    _tapped = false;
    switch (_phase) {
        case Phase::Waiting:
            LabelVehicleButtons(scene);
            // The privacy popup comes first; autoplay answers it as a player would.
            if (FindObjectOfType<PrivacyPolicyManager>()) {
                if (_autoplay) RaceAutoplay::AcceptPrivacyPolicy();
                break;
            }
            if (go || _autoplay) Start();
            break;
        case Phase::Playing:
            for (char key : {'1', '2', '3'})
                if (Input::GetKeyDown(key) && scene.hud) scene.hud->UpdateVehicle(key - '1');
            if (_autoplay) RaceAutoplay::PressRecommended(scene);
            if (scene.levelManager && scene.levelManager->currentLevelState == LevelState::Passed) {
                _phase = Phase::Passed;
                ++_levelsPassed;
                _passedAt = Time::realtimeSinceStartup();
                ShowOverlay("Level passed! Tap for the next level");
            }
            break;
        case Phase::Passed: {
            const bool pauseOver = _autoplay && Time::realtimeSinceStartup() - _passedAt > kAutoplayPause;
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
