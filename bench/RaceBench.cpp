// Speed of the race: one fixed step of four racers on a long generated level, and a whole
// level played headless by the autoplay session.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/HeadlessSession.h"
#include "app/RaceAutoplay.h"
#include "content/race/RaceScene.h"
#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "race/Level/LevelManager.h"

namespace fs = std::filesystem;

namespace {
constexpr float kStep = 0.02f;
// Sections of the generated level, the finish included.
constexpr int kSections = 30;

fs::path MakeTempDir(const char* stem) {
    std::string tmpl = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    char* made = ::mkdtemp(tmpl.data());
    return made ? fs::path(made) : fs::path(tmpl);
}

// The shipped content with the default set replaced by one long level (as index 0 and 1)
// of the sections the first vehicles pass.
fs::path LongLevelContent() {
    fs::path dir = MakeTempDir("velkaro-bench-content");
    fs::copy(VELKARO_CONTENT_DIR, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    static const char* kPattern[] = {"Road", "Stairs", "Road2", "WaterPond", "Road3", "SlopeRoad"};
    std::string platforms;
    for (int i = 0; i + 1 < kSections; ++i)
        platforms += std::string("\"") + kPattern[i % 6] + "\", ";
    platforms += "\"FinishPoint\"";
    std::string level = R"({"vehicles": ["Human", "Car", "Boat"], "platforms": [)" + platforms +
                        R"(], "progression": {"vehicleType": "Bicycle", "from": 0, "to": 34}})";
    std::ofstream(dir / "levels.json") << "{\"levels\": [" << level << ", " << level << "]}\n";
    return dir;
}

void FreshEngine(const fs::path& data) {
    EngineOptions o;
    o.dataDir = data.string();
    Engine::ResetForTests(o);
    Debug::SetLogEnabled(false);
}

RaceScene::Scene StartLongLevel(const fs::path& content) {
    RaceScene::Scene s = RaceScene::Build({content.string(), false});
    Engine::StepFrames(2, kStep);
    RaceScene::StartLevel(s);
    // Into the race: every racer running, changing shapes at the first sections.
    Engine::StepFrames(100, kStep);
    return s;
}
}  // namespace

// One fixed step (one 0.02 s frame) of the race with four racers on a 30-section level.
static void BM_RaceFixedStep(benchmark::State& state) {
    fs::path content = LongLevelContent();
    fs::path data = MakeTempDir("velkaro-bench-data");
    FreshEngine(data);
    RaceScene::Scene s = StartLongLevel(content);
    float started = Time::time();
    for (auto _ : state) {
        // The player's finish changes the work of a step: the race starts over before it.
        if (s.levelManager->currentLevelState == LevelState::Passed || Time::time() - started > 60.0f) {
            state.PauseTiming();
            FreshEngine(data);
            s = StartLongLevel(content);
            started = Time::time();
            state.ResumeTiming();
        }
        RaceAutoplay::PressRecommended(s);
        Engine::StepFrame(kStep);
    }
    FreshEngine(data);
    fs::remove_all(content);
    fs::remove_all(data);
}
BENCHMARK(BM_RaceFixedStep)->Unit(benchmark::kMicrosecond);

// The autoplay session playing level 1 from a fresh install to the finish of every racer.
static void BM_HeadlessLevel(benchmark::State& state) {
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path data = MakeTempDir("velkaro-bench-data");
        FreshEngine(data);
        AppOptions o;
        o.headless = true;
        o.autoplay = true;
        o.levels = 1;
        o.dataDir = data.string();
        state.ResumeTiming();
        SessionReport r = RunHeadlessSession(o);
        state.PauseTiming();
        if (r.levels.size() != 1 || !r.levels[0].allFinished()) state.SkipWithError("the level did not finish");
        frames = r.frames;
        FreshEngine(data);
        fs::remove_all(data);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
