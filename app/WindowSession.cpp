#include "app/WindowSession.h"

#include <cstdlib>

#include "app/RaceAutoplay.h"
#include "app/RaceInWindow.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"

namespace {
constexpr float kScreenshotFrameTime = 1.0f / 60.0f;
// Frames of the level played before the screenshot: the racers are off the start line.
constexpr int kScreenshotFrames = 45;

int TakeScreenshot(RaceInWindow& race, const std::string& path) {
    Engine::StepFrames(2, kScreenshotFrameTime);
    // The picture is of the race, as a player sees it once past the privacy popup.
    if (RaceAutoplay::AcceptPrivacyPolicy()) Engine::StepFrame(kScreenshotFrameTime);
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
    summary = text::Format("window session: {0} frames, {1} levels passed, saved level {2}", Time::frameCount(),
                           race.levelsPassed(), AddOns::Prefs::UserLev());
    return true;
}
