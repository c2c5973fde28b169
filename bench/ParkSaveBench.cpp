// Speed of the park's save file: encoding and decoding the record tree, and a whole save
// (check of the file it replaces, temporary file, sync, rename) and load from the disk, for
// the shipped park (every gate, zone and worker slot of its tables) and for a park at the
// reader's cap. Each reports the allocations per run: the tree's own arrays and nothing per
// record.
//
//   build/release/bench/ParkSaveBench
// The targets: BM_ParkSave/shipped and BM_ParkLoad/shipped each under 1 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/support/CountingAllocator.h"
#include "engine/Engine.h"
#include "park/Data/ParkSaveFile.h"
#include "park/Data/ThemeParkDataSO.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFile = "ThemeParkData.dat";

// 0: the shipped park's tables; 1: every array at the reader's cap.
ThemePark FullPark(int which) {
    size_t gates = 3, zones = 17, workers = 3;
    if (which == 0) {
        auto asset = ThemeParkDataSO::Load(std::string(VELKARO_CONTENT_DIR) + "/park_data.json");
        if (asset) {
            gates = static_cast<size_t>(asset->themeParkData.pricings.entryGatePricings.RecordsCount());
            zones = Length(asset->themeParkData.pricings.rideZonePricings);
            workers = static_cast<size_t>(asset->themeParkData.pricings.workerAIPricings.RecordsCount());
        }
    } else {
        gates = zones = workers = ParkSaveFile::kMaxEntries;
    }
    ThemePark park;
    park.entryGates = MakeArray<EntryGate>(gates);
    park.rideZones = MakeArray<RideZone>(zones);
    park.workerAIs = MakeArray<WorkerPoint>(workers);
    for (size_t i = 0; i < gates; ++i)
        (*park.entryGates)[i] = {{1, 40, 100, true}, {1, 0, 150, true}, static_cast<int32_t>(i * 7)};
    for (size_t i = 0; i < zones; ++i)
        (*park.rideZones)[i] = {{2, 10, 400, true}, {1, 5, 80, true},        {1, 0, 200, false},
                                {0, 0, 90, true},   static_cast<int32_t>(i), static_cast<int32_t>(2 * i)};
    for (size_t i = 0; i < workers; ++i)
        (*park.workerAIs)[i] = {{1, 0, 400, true}};
    return park;
}

long RecordsOf(const ThemePark& p) {
    return static_cast<long>(Length(p.entryGates) + Length(p.rideZones) + Length(p.workerAIs));
}

struct Folder {
    fs::path path = fs::temp_directory_path() / "velkaro-bench-park";
    Folder() {
        fs::remove_all(path);
        EngineOptions o;
        o.dataDir = path.string();
        Engine::ResetForTests(o);
        Debug::SetLogEnabled(false);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void Report(benchmark::State& state, uint64_t allocations, const ThemePark& park) {
    state.counters["records"] = static_cast<double>(RecordsOf(park));
    state.counters["allocs_per_run"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_ParkEncode(benchmark::State& state) {
    const ThemePark park = FullPark(static_cast<int>(state.range(0)));
    std::string bytes;
    ParkSaveFile::Encode(park, bytes);  // the buffer's room is made once
    const uint64_t before = CountedAllocations();
    for (auto _ : state) {
        ParkSaveFile::Encode(park, bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    Report(state, CountedAllocations() - before, park);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ParkEncode)->ArgName("capped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ParkDecode(benchmark::State& state) {
    const ThemePark park = FullPark(static_cast<int>(state.range(0)));
    std::string bytes;
    ParkSaveFile::Encode(park, bytes);
    std::string error;
    const uint64_t before = CountedAllocations();
    for (auto _ : state) {
        ThemePark out;
        if (!ParkSaveFile::Decode(bytes, out, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(out.entryGates.get());
    }
    Report(state, CountedAllocations() - before, park);
}
BENCHMARK(BM_ParkDecode)->ArgName("capped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ParkSave(benchmark::State& state) {
    Folder folder;
    const ThemePark park = FullPark(static_cast<int>(state.range(0)));
    ParkSaveFile::Save(kFile, park);
    for (auto _ : state)
        if (!ParkSaveFile::Save(kFile, park)) state.SkipWithError("the save failed");
    state.counters["records"] = static_cast<double>(RecordsOf(park));
}
BENCHMARK(BM_ParkSave)->ArgName("capped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ParkLoad(benchmark::State& state) {
    Folder folder;
    const ThemePark park = FullPark(static_cast<int>(state.range(0)));
    ParkSaveFile::Save(kFile, park);
    for (auto _ : state) {
        ParkSaveFile::LoadResult r = ParkSaveFile::Load(kFile);
        if (r.source != ParkSaveFile::Source::File) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(r.park.rideZones.get());
    }
    state.counters["records"] = static_cast<double>(RecordsOf(park));
}
BENCHMARK(BM_ParkLoad)->ArgName("capped")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();
}  // namespace

BENCHMARK_MAIN();
