#include "app/HeadlessSession.h"

#include "content/park/ParkScene.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "race/Level/LevelGeneratorManager.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Simulated seconds a level may last before autoplay gives up on it.
constexpr float kLevelLimitSeconds = 120.0f;
// Times autoplay walks its route over the park's piles.
constexpr int kParkRounds = 2;

// Builds the race scene anew and lets its objects take their first frames; the level then
// waits on its menu for the play button.
void LoadRace() {
    // A scene that fails to build leaves nothing standing in for it: the last one's
    // objects are gone, and RaceScene::Current() reads them as null.
    SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);
    Engine::StepFrames(2, kFrameTime);
}

// Why the race scene just built offers nothing to play, or empty when it has a track.
std::string WhyUnplayable() {
    LevelGeneratorManager* generator = RaceScene::Current().generator;
    if (!generator) return "the race scene failed to build";
    if (generator->levelsData.empty()) return "the level set holds no levels";
    if (!generator->currentLevel()) return "no level of the level set can be played";
    if (generator->builtSections() == 0) return "the level's track could not be built";
    return {};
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
    ParkScene::Options parkOptions;
    if (!options.contentDir.empty()) parkOptions.contentDir = options.contentDir;
    ParkScene::Register(parkOptions);

    SessionReport r;
    if (options.scene == "park") {
        SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
        if (options.autoplay) {
            r.park = ParkAutoplay::Play(ParkScene::Current(), kFrameTime, kParkRounds, options.frames);
            r.summary += r.park.Describe() + "\n";
        } else {
            int frames = options.frames > 0 ? options.frames : 120;
            for (int i = 0; i < frames && !Application::quitRequested(); ++i)
                Engine::StepFrame(kFrameTime);
        }
    } else if (options.autoplay) {
        LoadRace();
        r.unplayable = WhyUnplayable();
        for (int level = 0; level < options.levels && r.unplayable.empty() && !Application::quitRequested(); ++level) {
            const int framesLeft = options.frames > 0 ? options.frames - Time::frameCount() : 0;
            if (options.frames > 0 && framesLeft <= 0) break;
            RaceScene::Scene scene = RaceScene::Current();
            LevelOutcome outcome = RaceAutoplay::PlayLevel(scene, kFrameTime, kLevelLimitSeconds, framesLeft);
            r.summary += outcome.Describe() + "\n";
            r.levels.push_back(outcome);
            // The next level is built as the game builds it after a level: the race scene anew.
            if (outcome.racers[0].finished && level + 1 < options.levels) {
                LoadRace();
                r.unplayable = WhyUnplayable();
            }
            if (!outcome.racers[0].finished) break;
        }
    } else {
        SceneManager::LoadSceneImmediately(RaceScene::kSceneIndex);
        r.unplayable = WhyUnplayable();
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
    if (options.autoplay && options.scene != "park")
        r.summary +=
            text::Format(", {0} levels played, saved level {1}", static_cast<int>(r.levels.size()), r.savedLevel);
    if (!r.unplayable.empty()) r.summary += "\nnothing could be played: " + r.unplayable;
    return r;
}
