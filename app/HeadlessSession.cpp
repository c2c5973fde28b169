#include "app/HeadlessSession.h"

#include "app/ContentCheck.h"
#include "app/LevelEndAutoplay.h"
#include "content/SceneOne.h"
#include "content/park/ParkScene.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Prefs.h"
#include "race/Level/LevelGeneratorManager.h"

namespace {
constexpr float kFrameTime = 1.0f / 60.0f;
// Simulated seconds a level may last before autoplay gives up on it.
constexpr float kLevelLimitSeconds = 120.0f;
// And its level end: the panels, a few ads on the way, the coins.
constexpr float kLevelEndLimitSeconds = 90.0f;
// Game time of one park visit in autoplay (unless --frames bounds it).
constexpr float kParkVisitSeconds = 300.0f;

// A spin of the colour wheel every fourth level, once the menu offers it.
bool SpinsIn(int levelNumber) {
    return levelNumber % 4 == 3;
}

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

std::string DescribeVisit(const SceneOneVisit& v) {
    return v.park ? v.parkOutcome.Describe() : v.meta.Describe();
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
    SceneOne::Register(SceneOne::Parse(options.sceneOne).value_or(SceneOne::Kind::Park), options.contentDir);

    SessionReport r;
    if (options.scene == "park") {
        ParkAutoplay::UnlockStartingVehicles(ContentFolder(options));
        SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
        if (options.autoplay) {
            const float seconds =
                options.frames > 0 ? static_cast<float>(options.frames) * kFrameTime : kParkVisitSeconds;
            r.park = ParkAutoplay::Play(ParkScene::Current(), kFrameTime, seconds, options.frames);
            r.summary += r.park.Describe() + "\n";
        } else {
            int frames = options.frames > 0 ? options.frames : 120;
            for (int i = 0; i < frames && !Application::quitRequested(); ++i)
                Engine::StepFrame(kFrameTime);
        }
    } else if (options.scene == "meta") {
        SceneManager::LoadSceneImmediately(SceneOne::kSceneIndex);
        if (options.autoplay) {
            r.meta = MetaAutoplay::Play(kFrameTime, options.frames);
            r.summary += r.meta.Describe() + "\n";
        } else {
            int frames = options.frames > 0 ? options.frames : 120;
            for (int i = 0; i < frames && !Application::quitRequested(); ++i)
                Engine::StepFrame(kFrameTime);
        }
    } else if (options.autoplay) {
        LoadRace();
        r.unplayable = WhyUnplayable();
        LevelEndAutoplay::Tally tally;
        const auto parkSeconds = static_cast<float>(options.parkSeconds);
        for (int level = 0; level < options.levels && r.unplayable.empty() && !Application::quitRequested(); ++level) {
            const int framesLeft = options.frames > 0 ? options.frames - Time::frameCount() : 0;
            if (options.frames > 0 && framesLeft <= 0) break;
            RaceScene::Scene scene = RaceScene::Current();
            MenuOutcome menu = LevelEndAutoplay::PlayMenu(scene, kFrameTime, SpinsIn(AddOns::Prefs::UserLev()));
            // The menu's prompt into the park's first visit, taken as a player would.
            if (parkSeconds > 0.0f && LevelEndAutoplay::TakeMenuParkPrompt(scene)) {
                const SceneOneVisit visit =
                    LevelEndAutoplay::VisitSceneOne(kFrameTime, parkSeconds, kLevelEndLimitSeconds);
                r.sceneOneVisits.push_back(visit);
                r.summary += DescribeVisit(visit) + "\n";
                ++tally.parkVisits;
                if (!visit.backToRace) break;
                scene = RaceScene::Current();
                const MenuOutcome again = LevelEndAutoplay::PlayMenu(scene, kFrameTime, false);
                menu.upgrades.insert(menu.upgrades.end(), again.upgrades.begin(), again.upgrades.end());
                menu.colour = again.colour;
            }
            LevelOutcome outcome = RaceAutoplay::PlayLevel(scene, kFrameTime, kLevelLimitSeconds, framesLeft);
            r.levels.push_back(outcome);
            if (!outcome.racers[0].finished) {
                r.summary += outcome.Describe() + "\n";
                break;
            }
            // The player's choices at the level end come from the game's own seeded draw.
            const bool early = Random::Range(0, 4) == 0;
            const bool multiply = Random::Range(0, 3) == 0;
            SceneOneVisit visit;
            const LevelEndOutcome end = LevelEndAutoplay::PlayLevelEnd(scene, kFrameTime, early, multiply,
                                                                       kLevelEndLimitSeconds, parkSeconds, &visit);
            r.summary += LevelEndAutoplay::Describe(outcome, menu, end) + "\n";
            if (end.park && parkSeconds > 0.0f) {
                r.sceneOneVisits.push_back(visit);
                r.summary += DescribeVisit(visit) + "\n";
            }
            r.menus.push_back(menu);
            r.levelEnds.push_back(end);
            tally.Add(menu, end);
            if (!end.stuck.empty()) break;
            r.unplayable = WhyUnplayable();
        }
        r.summary += tally.Describe(AddOns::Prefs::UserLev(), AddOns::Prefs::UserCash()) + "\n";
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
    if (options.autoplay && options.scene == "race")
        r.summary +=
            text::Format(", {0} levels played, saved level {1}", static_cast<int>(r.levels.size()), r.savedLevel);
    if (!r.unplayable.empty()) r.summary += "\nnothing could be played: " + r.unplayable;
    return r;
}
