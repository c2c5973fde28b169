#include "app/WindowSession.h"

#include <cstdlib>

#include "app/ParkInWindow.h"
#include "app/RaceAutoplay.h"
#include "app/RaceInWindow.h"
#include "content/park/ParkScene.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "race/Level/LevelManager.h"
#include "race/UI/GameplayPanelHandler.h"
#include "race/UI/UIManager.h"

namespace {
constexpr float kScreenshotFrameTime = 1.0f / 60.0f;
// Frames of the level played before the screenshot: the racers are off the start line.
constexpr int kScreenshotFrames = 45;
// Longer than the splash, the loading screen or the shuffle take.
constexpr int kScreenshotPatience = 60 * 30;

bool SaveFrame(const std::string& path) {
    Window::RequestScreenshot(path);
    Engine::StepFrame(kScreenshotFrameTime);
    return Window::screenshot() == Window::Screenshot::Saved;
}

// The menu's picture beside the level's: "race.png" gives "race-menu.png".
std::string MenuScreenshotPath(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "-menu";
    return path.substr(0, dot) + "-menu" + path.substr(dot);
}

// The menu once the splash has gone, then a click on its play button through the window's
// own input, then a frame of the level under way.
int TakeScreenshots(RaceInWindow& race, const std::string& path) {
    auto menuShown = [] {
        RaceScene::Scene scene = RaceScene::Current();
        return scene.uiManager && scene.uiManager->mainPanel && scene.uiManager->mainPanel->activeInHierarchy() &&
               !UIManager::DisplayingSplashScreen;
    };
    // The pictures are of the race, as a player sees it once past the privacy popup.
    Engine::StepFrames(2, kScreenshotFrameTime);
    if (RaceAutoplay::AcceptPrivacyPolicy()) Engine::StepFrame(kScreenshotFrameTime);
    for (int i = 0; i < kScreenshotPatience && !menuShown(); ++i)
        Engine::StepFrame(kScreenshotFrameTime);
    if (!menuShown() || !SaveFrame(MenuScreenshotPath(path))) return 1;

    RaceScene::Scene scene = RaceScene::Current();
    RectTransform* play = scene.menu.playButton ? scene.menu.playButton->GetComponent<RectTransform>() : nullptr;
    if (!play) return 1;
    Vector3 corners[4];
    play->GetWorldCorners(corners);
    Window::PostClick(
        EventSystem::CanvasToScreen({(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f}));
    auto playing = [] {
        RaceScene::Scene s = RaceScene::Current();
        return s.hud && s.hud->shuffleDone();
    };
    for (int i = 0; i < kScreenshotPatience && !playing(); ++i) {
        Engine::StepFrame(kScreenshotFrameTime);
        race.AfterFrame();
    }
    if (!playing()) return 1;
    Engine::StepFrames(kScreenshotFrames, kScreenshotFrameTime);
    return SaveFrame(path) ? 0 : 1;
}

// The park a few seconds after it opened: the splash over, the first payments in the piles.
int TakeParkScreenshot(ParkInWindow& park, const std::string& path) {
    park.Load();
    Engine::StepFrames(330, kScreenshotFrameTime);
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

bool RunWindowSession(const AppOptions& options, int& exitCode, std::string& summary) {
    WindowOptions window;
    // A screenshot is silent: nothing to hear, and one less device the run depends on.
    window.audio = options.screenshot.empty();
    if (!Window::Open(window)) return false;
    SteadyClock clock;
    EngineOptions engineOptions;
    engineOptions.dataDir = options.dataDir;
    engineOptions.randomSeed = options.seed;
    // A screenshot is taken on the virtual clock, so it shows the same moment on every run.
    if (options.screenshot.empty()) engineOptions.clock = &clock;
    Engine::Initialize(engineOptions);

    RaceScene::Options sceneOptions;
    if (!options.contentDir.empty()) sceneOptions.contentDir = options.contentDir;
    sceneOptions.privacyPopup = true;
    RaceScene::Register(sceneOptions);
    ParkScene::Options parkOptions;
    if (!options.contentDir.empty()) parkOptions.contentDir = options.contentDir;
    ParkScene::Register(parkOptions);

    RaceInWindow race(options);
    ParkInWindow park(options);
    bool inPark = options.scene == "park";
    exitCode = 0;
    if (!options.screenshot.empty()) {
        if (inPark) {
            exitCode = TakeParkScreenshot(park, options.screenshot);
        } else {
            race.Load();
            exitCode = TakeScreenshots(race, options.screenshot);
        }
    } else {
        if (inPark)
            park.Load();
        else
            race.Load();
        while (!Application::quitRequested() && (options.frames <= 0 || Time::frameCount() < options.frames)) {
            Engine::RunFrame();
            if (inPark && SceneManager::GetActiveScene().buildIndex == RaceScene::kSceneIndex) {
                // The park's way back leads into the race as the window plays it.
                inPark = false;
                race.Load();
            }
            if (inPark)
                park.AfterFrame();
            else
                race.AfterFrame();
        }
    }
    Engine::Shutdown();
    Window::Close();
    summary = text::Format("window session: {0} frames, {1} levels passed, saved level {2}", Time::frameCount(),
                           race.levelsPassed(), AddOns::Prefs::UserLev());
    if (options.scene == "park") summary += text::Format(", {0} piles picked in the park", park.picks());
    return true;
}
