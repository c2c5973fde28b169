#include "app/WindowSession.h"

#include <cstdlib>

#include "app/CameraFollow.h"
#include "app/RaceAutoplay.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "race/Camera/CameraController.h"
#include "race/Level/LevelGeneratorManager.h"
#include "race/Level/LevelManager.h"
#include "race/UI/GameplayPanelHandler.h"

namespace {
constexpr float kScreenshotFrameTime = 1.0f / 60.0f;
// Frames of the level played before the screenshot: the racers are off the start line.
constexpr int kScreenshotFrames = 45;
// Autoplay in the window waits this long on a passed level before the next.
constexpr float kAutoplayPause = 2.0f;

// The tap overlay on top of the race: a dimmed screen that is one big button.
struct Overlay {
    Ref<GameObject> root;
    Ref<Text> label;
    bool tapped = false;

    void Show(const std::string& text) {
        tapped = false;
        if (label) label->SetText(text);
        if (root) root->SetActive(true);
    }
    void Hide() {
        if (root) root->SetActive(false);
    }
};

void BuildOverlay(Overlay& overlay) {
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
    button->onClick.Add(button, "Tap", [&overlay] { overlay.tapped = true; });
    GameObject* label = GameObject::CreateUI("Label", panel->transform());
    static_cast<RectTransform*>(label->transform())->SetSizeDelta({1000, 160});
    auto* text = label->AddComponent<Text>();
    text->fontSize = 84.0f;
    text->raycastTarget = false;
    overlay.root = root;
    overlay.label = text;
}

// The vehicle pictures are not drawn yet; their names stand in for them.
void LabelVehicleButtons(RaceScene::Scene& scene) {
    if (!scene.hud || !scene.generator) return;
    const auto& offered = scene.generator->availableVehicles;
    for (size_t i = 0; i < scene.hud->selectionButtons.size() && i < offered.size(); ++i)
        if (const Ref<Image>& icon = scene.hud->selectionButtons[i].buttonIcon; icon && icon->sprite.empty())
            icon->sprite = std::string(ToString(offered[i]));
}

enum class Phase { Waiting, Playing, Passed };

class RaceInWindow {
public:
    explicit RaceInWindow(const AppOptions& options) : _options(options) {}

    void Load() {
        SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);
        RaceScene::Scene& scene = RaceScene::Current();
        if (scene.camera) scene.camera->gameObject()->AddComponent<CameraFollow>();
        BuildOverlay(_overlay);
        _overlay.Show("Tap to start");
        _phase = Phase::Waiting;
    }

    void Start() {
        RaceScene::Scene& scene = RaceScene::Current();
        LabelVehicleButtons(scene);
        _overlay.Hide();
        RaceScene::StartLevel(scene);
        _phase = Phase::Playing;
    }

    // What the player did during the frame just run.
    void AfterFrame() {
        RaceScene::Scene& scene = RaceScene::Current();
        if (Input::GetKeyDown(27)) Application::Quit();
        switch (_phase) {
            case Phase::Waiting:
                LabelVehicleButtons(scene);
                if (_overlay.tapped || Input::GetKeyDown(' ') || _options.autoplay) Start();
                break;
            case Phase::Playing:
                for (char key : {'1', '2', '3'})
                    if (Input::GetKeyDown(key) && scene.hud) scene.hud->UpdateVehicle(key - '1');
                if (_options.autoplay) RaceAutoplay::PressRecommended(scene);
                if (scene.levelManager && scene.levelManager->currentLevelState == LevelState::Passed) {
                    _phase = Phase::Passed;
                    _passedAt = Time::realtimeSinceStartup();
                    _overlay.Show("Level passed! Tap for the next level");
                }
                break;
            case Phase::Passed:
                if (_overlay.tapped || Input::GetKeyDown(' ') ||
                    (_options.autoplay && Time::realtimeSinceStartup() - _passedAt > kAutoplayPause))
                    Load();
                break;
        }
    }

private:
    const AppOptions& _options;
    Overlay _overlay;
    Phase _phase = Phase::Waiting;
    float _passedAt = 0.0f;
};

int TakeScreenshot(RaceInWindow& race, const std::string& path) {
    Engine::StepFrames(2, kScreenshotFrameTime);
    race.Start();
    Engine::StepFrames(kScreenshotFrames, kScreenshotFrameTime);
    Window::RequestScreenshot(path);
    Engine::StepFrame(kScreenshotFrameTime);
    return Window::screenshot() == Window::Screenshot::Saved ? 0 : 1;
}
}  // namespace

bool WantsWindow(const AppOptions& options) {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return !options.headless && (set("DISPLAY") || set("WAYLAND_DISPLAY"));
}

bool RunWindowSession(const AppOptions& options, int& exitCode) {
    if (!Window::Open()) return false;
    SteadyClock clock;
    EngineOptions engineOptions;
    engineOptions.dataDir = options.dataDir;
    engineOptions.randomSeed = options.seed;
    // A screenshot is taken on the virtual clock, so it shows the same moment on every run.
    if (options.screenshot.empty()) engineOptions.clock = &clock;
    Engine::Initialize(engineOptions);

    RaceScene::Options sceneOptions;
    if (!options.contentDir.empty()) sceneOptions.contentDir = options.contentDir;
    RaceScene::Register(sceneOptions);

    RaceInWindow race(options);
    race.Load();
    exitCode = 0;
    if (!options.screenshot.empty()) {
        exitCode = TakeScreenshot(race, options.screenshot);
    } else {
        while (!Application::quitRequested() && (options.frames <= 0 || Time::frameCount() < options.frames)) {
            Engine::RunFrame();
            race.AfterFrame();
        }
    }
    Engine::Shutdown();
    Window::Close();
    return true;
}
