// Speed of the curve flights: one frame's batch of 10,000 flights on one worker and on
// every worker, the whole frame of the movement handler (re-aim, batch, placing), and a
// check that both worker counts give the same bits.
//
//   build/release/bench/FlightsBench
// The parallel target: BM_FlightBatch/workers:0 (every hardware thread) at most a quarter of
// BM_FlightBatch/workers:1.

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/jobs/Jobs.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/ItemObj.h"
#include "foundation/AddOns/MovementHandler.h"

namespace fs = std::filesystem;

namespace {
constexpr int kFlights = 10000;
constexpr float kFrame = 1.0f / 60.0f;

const AnimationCurve& Curve() {
    static const AnimationCurve curve{{0, 0, 0, 2}, {0.3f, 0.5f, 1, 1}, {0.6f, 1.1f, 0, 0}, {1, 1, -1, 0}};
    return curve;
}

// Flights that stay in the air for the whole run: a third of each shape, some waiting.
std::vector<ItemObj> MakeFlights() {
    std::vector<ItemObj> items(kFlights);
    Random::InitState(5);
    for (int i = 0; i < kFlights; ++i) {
        ItemObj& r = items[static_cast<size_t>(i)];
        r.startingPosition = {Random::Range(-9.0f, 9.0f), 0, Random::Range(-9.0f, 9.0f)};
        r.endingPosition = {Random::Range(-20.0f, 20.0f), 1, Random::Range(-20.0f, 20.0f)};
        r.midPoint = (r.startingPosition + r.endingPosition) / 2.0f + Vector3{0, 7, 0};
        r.landingPoint = r.startingPosition + (r.endingPosition - r.startingPosition) * 0.4f;
        r.targetPos = r.startingPosition;
        r.duration = Random::Range(5000.0f, 9000.0f);
        r.delay = i % 7 == 0 ? Random::Range(0.0f, 0.2f) : 0.0f;
        r.linearMove = i % 3 == 1;
        r.landedBezier = i % 3 == 2;
    }
    return items;
}

struct Batch {
    std::vector<ItemObj> job = MakeFlights();
    std::vector<ItemObj> main = job;
    void Step() {
        BezierJob b;
        b.JobItemsArray = job.data();
        b.mainThreadItems = main.data();
        b.settings = {&Curve(), 0.4f, 1.7f};
        b.deltaTime = kFrame;
        Jobs::ScheduleParallel(b, kFlights, 256);
    }
};

// workers: 1 serial, 0 every hardware thread.
void BM_FlightBatch(benchmark::State& state) {
    Jobs::SetWorkerCount(static_cast<int>(state.range(0)));
    Batch batch;
    batch.Step();  // the pool starts outside the timing
    for (auto _ : state) {
        batch.Step();
        benchmark::DoNotOptimize(batch.main.data());
    }
    state.counters["workers"] = Jobs::workerCount();
    state.SetItemsProcessed(state.iterations() * kFlights);
    Jobs::SetWorkerCount(0);
}
BENCHMARK(BM_FlightBatch)->ArgName("workers")->Arg(1)->Arg(8)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();

// 1 when a hundred frames on one worker and on every worker give the same bits.
void BM_FlightBatchSameBits(benchmark::State& state) {
    bool same = true;
    for (auto _ : state) {
        Jobs::SetWorkerCount(1);
        Batch serial;
        Jobs::SetWorkerCount(0);
        Batch parallel;
        for (int frame = 0; frame < 100; ++frame) {
            Jobs::SetWorkerCount(1);
            serial.Step();
            Jobs::SetWorkerCount(0);
            parallel.Step();
        }
        same = same && std::memcmp(serial.main.data(), parallel.main.data(), sizeof(ItemObj) * kFlights) == 0 &&
               std::memcmp(serial.job.data(), parallel.job.data(), sizeof(ItemObj) * kFlights) == 0;
    }
    state.counters["identical"] = same ? 1 : 0;
    if (!same) state.SkipWithError("the parallel batch differs from the serial one");
}
BENCHMARK(BM_FlightBatchSameBits)->Iterations(3)->Unit(benchmark::kMillisecond);

// The handler's whole frame over 10,000 flying objects, a third of them following a holder.
void BM_FlightFrame(benchmark::State& state) {
    fs::path data = fs::temp_directory_path() / "velkaro-bench-flights";
    EngineOptions o;
    o.dataDir = data.string();
    Engine::ResetForTests(o);
    Debug::SetLogEnabled(false);
    Jobs::SetWorkerCount(static_cast<int>(state.range(0)));
    auto* handler = GameObject::Create("MovementHandler")->AddComponent<MovementHandler>();
    handler->linearCurve = Curve();
    Transform* holder = GameObject::Create("Holder")->transform();
    Random::InitState(5);
    for (int i = 0; i < kFlights; ++i) {
        Transform* t = GameObject::Create("Item")->transform();
        t->SetPosition({Random::Range(-9.0f, 9.0f), 0, Random::Range(-9.0f, 9.0f)});
        Vector3 to{Random::Range(-20.0f, 20.0f), 1, Random::Range(-20.0f, 20.0f)};
        handler->CallBezierMove(t, to, i % 3 == 0 ? holder : nullptr, 9000.0f, 0.0f, nullptr, false, 7.0f, i % 3 == 1,
                                i % 3 == 2);
    }
    float x = 0.0f;
    for (auto _ : state) {
        holder->SetPosition({x += 0.01f, 0, 0});
        handler->StepFlights(kFrame);
    }
    state.counters["workers"] = Jobs::workerCount();
    state.counters["flights"] = handler->flightCount();
    Engine::ResetForTests(o);
    std::error_code ec;
    fs::remove_all(data, ec);
}
BENCHMARK(BM_FlightFrame)->ArgName("workers")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
