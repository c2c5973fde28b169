// Speed and memory of the race: one fixed step by level length and number of racers, the
// heap allocations of a running level, a whole headless level against real time, and the
// game's cold start to its first race frame. bench/README.md says how to run them.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <string>

#include "app/HeadlessSession.h"
#include "bench/support/CountingAllocator.h"
#include "engine/Engine.h"
#include "tests/support/RaceOutcomes.h"

namespace fs = std::filesystem;

namespace {

// [SECTION] levels

constexpr float kStep = 0.02f;
// A race longer than this starts over, so that a step is timed among sections like the
// ones a race meets.
constexpr int kRestartFrames = 3000;
// Frames after the start before a step counts: every racer is running and has changed
// shape at the first sections.
constexpr int kWarmUpFrames = 100;

fs::path MakeTempDir(const char* stem) {
    std::string tmpl = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    char* made = ::mkdtemp(tmpl.data());
    return made ? fs::path(made) : fs::path(tmpl);
}

// Folders removed when the program ends.
struct TempDirs {
    std::map<int, fs::path> content;
    fs::path data = MakeTempDir("velkaro-bench-data");
    ~TempDirs() {
        std::error_code ec;
        for (const auto& [n, dir] : content)
            fs::remove_all(dir, ec);
        fs::remove_all(data, ec);
    }
};
TempDirs& Dirs() {
    static TempDirs d;
    return d;
}

// The shipped content with the default set replaced by one level of `sections` sections
// (the finish included) of kinds the first vehicles pass, as index 0 and 1.
const fs::path& ContentWithLevelOf(int sections) {
    auto it = Dirs().content.find(sections);
    if (it != Dirs().content.end()) return it->second;
    fs::path dir = MakeTempDir("velkaro-bench-content");
    fs::copy(VELKARO_CONTENT_DIR, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    static const char* kPattern[] = {"Road", "Stairs", "Road2", "WaterPond", "Road3", "SlopeRoad"};
    std::string platforms;
    for (int i = 0; i + 1 < sections; ++i)
        platforms += std::string("\"") + kPattern[i % 6] + "\", ";
    platforms += "\"FinishPoint\"";
    std::string level = R"({"vehicles": ["Human", "Car", "Boat"], "platforms": [)" + platforms +
                        R"(], "progression": {"vehicleType": "Bicycle", "from": 0, "to": 34}})";
    std::ofstream(dir / "levels.json") << "{\"levels\": [" << level << ", " << level << "]}\n";
    return Dirs().content.emplace(sections, dir).first->second;
}

RaceOutcomes::Request LevelOf(int sections, int racers, float frameTime) {
    RaceOutcomes::Request r;
    r.contentDir = ContentWithLevelOf(sections).string();
    r.set = "levels.json";
    r.levelIndex = 1;
    r.seed = 1;
    r.dataDir = Dirs().data.string();
    r.racers = racers;
    r.frameTime = frameTime;
    return r;
}

std::unique_ptr<RaceOutcomes::Race> StartRace(const RaceOutcomes::Request& request) {
    auto race = std::make_unique<RaceOutcomes::Race>(request);
    Debug::SetLogEnabled(false);
    for (int i = 0; i < kWarmUpFrames && !race->over(); ++i)
        race->StepFrame();
    return race;
}

void EndRaces() {
    EngineOptions o;
    o.dataDir = Dirs().data.string();
    Engine::ResetForTests(o);
}

}  // namespace

// [SECTION] fixed step

// One 0.02 s frame (one fixed step and the frame around it) of a race on a level of
// range(0) sections with range(1) racers.
static void BM_RaceFixedStep(benchmark::State& state) {
    const RaceOutcomes::Request request =
        LevelOf(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), kStep);
    auto race = StartRace(request);
    int frames = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        if (race->over() || frames >= kRestartFrames) {
            state.PauseTiming();
            race.reset();
            race = StartRace(request);
            frames = 0;
            state.ResumeTiming();
        }
        const uint64_t before = CountedAllocations();
        race->StepFrame();
        allocations += CountedAllocations() - before;
        ++frames;
    }
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    race.reset();
    EndRaces();
}
// The shortest and the longest shipped levels, then long generated ones.
BENCHMARK(BM_RaceFixedStep)
    ->ArgNames({"sections", "racers"})
    ->ArgsProduct({{6, 12, 30, 120, 240}, {4}})
    ->ArgsProduct({{30}, {1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);

// [SECTION] allocations

// The heap allocations of a whole race on the 30-section level at the headless session's
// 1/60 s frames, from the end of the warm-up to the finish: inside the fixed steps, in the
// whole frame, in the frame that allocated most, and the share of frames that allocated
// at all.
static void BM_RaceAllocations(benchmark::State& state) {
    uint64_t inSteps = 0, inFrames = 0, worstFrame = 0;
    int64_t steps = 0, frames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        auto race = StartRace(LevelOf(30, 4, RaceOutcomes::kFrameTime));
        uint64_t atInput = 0;
        int64_t stepsBefore = 0;
        // Phase 2 begins once the frame's fixed steps are done.
        Engine::AddPhaseHook(EnginePhase::Input, [&atInput] { atInput = CountedAllocations(); });
        Engine::AddPhaseHook(EnginePhase::PhysicsStep, [&stepsBefore] { ++stepsBefore; });
        while (!race->over()) {
            const uint64_t start = CountedAllocations();
            atInput = start;
            race->StepFrame();
            const uint64_t end = CountedAllocations();
            inSteps += atInput - start;
            inFrames += end - start;
            worstFrame = std::max(worstFrame, end - start);
            allocatingFrames += end != start;
            ++frames;
        }
        steps += stepsBefore;
        race.reset();
        EndRaces();
    }
    state.counters["allocs/fixedStep"] =
        static_cast<double>(inSteps) / static_cast<double>(std::max<int64_t>(steps, 1));
    state.counters["allocs/frame"] = static_cast<double>(inFrames) / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["worstFrame"] = static_cast<double>(worstFrame);
    state.counters["allocatingFrames"] =
        static_cast<double>(allocatingFrames) / static_cast<double>(std::max<int64_t>(frames, 1));
}
BENCHMARK(BM_RaceAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

// [SECTION] whole levels

// The autoplay session playing level 1 from a fresh install to the finish of every racer;
// realTime is the level's game time per second of wall time.
static void BM_HeadlessLevel(benchmark::State& state) {
    int frames = 0;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::path data = MakeTempDir("velkaro-bench-data");
        EngineOptions eo;
        eo.dataDir = data.string();
        Engine::ResetForTests(eo);
        Debug::SetLogEnabled(false);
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
        gameSeconds += r.gameSeconds;
        Engine::ResetForTests(eo);
        fs::remove_all(data);
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    state.counters["realTime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessLevel)->Unit(benchmark::kMillisecond)->UseRealTime();

// [SECTION] cold start

// The game started as a process, headless, to its first race frame and its exit.
static void BM_ColdStartToFirstRaceFrame(benchmark::State& state) {
    const std::string data = Dirs().data.string() + "/cold";
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(data, ec);
        fs::create_directories(data, ec);
        state.ResumeTiming();
        // Two frames settle the scene before the level starts; the third is the race's first.
        std::string args[] = {VELKARO_APP_BINARY, "--headless", "--autoplay", "--levels", "1",
                              "--frames",         "3",          "--data-dir", data};
        char* argv[std::size(args) + 1] = {};
        for (size_t i = 0; i < std::size(args); ++i)
            argv[i] = args[i].data();
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        int status = 0;
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid ||
            !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the game did not start and end cleanly");
        posix_spawn_file_actions_destroy(&quiet);
    }
}
BENCHMARK(BM_ColdStartToFirstRaceFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
