#include "app/HeadlessSession.h"

#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Simulated seconds a level may last before autoplay gives up on it.
constexpr float kLevelLimitSeconds = 120.0f;

// Builds the race scene anew and lets its objects take their first frames; the level then
// waits on its menu for the play button.
void LoadRace() {
    SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);
    Engine::StepFrames(2, kFrameTime);
}

int CountObjects() {
    int n = 0;
    for (GameObject* root : engine::detail::Roots())
        engine::detail::VisitPreOrder(root->transform(), true, [&](GameObject*) {
            ++n;
            return false;
        });
    return n;
}
}  // namespace

SessionReport RunHeadlessSession(const AppOptions& options) {
    EngineOptions engineOptions;
    engineOptions.dataDir = options.dataDir;
    engineOptions.randomSeed = options.seed;
    Engine::Initialize(engineOptions);

    RaceScene::Options sceneOptions;
    if (!options.contentDir.empty()) sceneOptions.contentDir = options.contentDir;
    RaceScene::Register(sceneOptions);

    SessionReport r;
    if (options.autoplay) {
        LoadRace();
        for (int level = 0; level < options.levels && !Application::quitRequested(); ++level) {
            const int framesLeft = options.frames > 0 ? options.frames - Time::frameCount() : 0;
            if (options.frames > 0 && framesLeft <= 0) break;
            RaceScene::Scene scene = RaceScene::Current();
            LevelOutcome outcome = RaceAutoplay::PlayLevel(scene, kFrameTime, kLevelLimitSeconds, framesLeft);
            r.summary += outcome.Describe() + "\n";
            r.levels.push_back(outcome);
            // The next level is built as the game builds it after a level: the race scene anew.
            if (outcome.racers[0].finished && level + 1 < options.levels) LoadRace();
            if (!outcome.racers[0].finished) break;
        }
    } else {
        SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);
        int frames = options.frames > 0 ? options.frames : 120;
        for (int i = 0; i < frames && !Application::quitRequested(); ++i)
            Engine::StepFrame(kFrameTime);
    }
    r.savedLevel = AddOns::Prefs::UserLev();
    Engine::Shutdown();

    r.frames = Time::frameCount();
    r.gameSeconds = Time::time();
    r.objects = CountObjects();
    r.summary += text::Format("headless session: scene '{0}', {1} objects, {2} frames, {3:F2} s of game time",
                              SceneManager::GetActiveScene().name, r.objects, r.frames, r.gameSeconds);
    if (options.autoplay)
        r.summary +=
            text::Format(", {0} levels played, saved level {1}", static_cast<int>(r.levels.size()), r.savedLevel);
    return r;
}
