// Speed of the park: one frame of the whole park scene with 50 and 200 customers walking
// it (their navigation, behaviour trees and carried stacks, beside the character carrying
// a swaying stack), and building the park's navigation mesh. Each reports the heap
// allocations per iteration.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/CountingAllocator.h"
#include "content/park/CustomerTemplate.h"
#include "content/park/ParkScene.h"
#include "content/race/VehicleAssets.h"
#include "engine/Engine.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Customer/CustomerManager.h"
#include "park/Player/PlayerController.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/ProductionSystem/StackHandler.h"

namespace fs = std::filesystem;

namespace {
constexpr float kFrame = 1.0f / 60.0f;

ParkScene::Scene& OpenPark() {
    static const fs::path data = [] {
        std::string tmpl = (fs::temp_directory_path() / "velkaro-bench-park-XXXXXX").string();
        char* made = ::mkdtemp(tmpl.data());
        return fs::path(made ? made : tmpl);
    }();
    fs::remove_all(data);
    fs::create_directories(data);
    EngineOptions o;
    o.dataDir = data.string();
    Engine::ResetForTests(o);
    Debug::SetLogEnabled(false);
    VehicleAssets::Load()->ReadVehicleStat();
    ParkScene::Options options;
    options.monetization = false;
    ParkScene::Register(options);
    SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
    return ParkScene::Current();
}

// Walkable points of the park's open ground, on the navigation mesh.
std::vector<Vector3> WalkPoints(int count) {
    Random::InitState(5);
    std::vector<Vector3> points;
    while (static_cast<int>(points.size()) < count) {
        const Vector3 p{Random::Range(-13.0f, 13.0f), 0, Random::Range(-28.0f, 60.0f)};
        NavMeshHit hit;
        if (NavMesh::SamplePosition(p, hit, 0.5f)) points.push_back(hit.position);
    }
    return points;
}

struct Walker {
    CustomerHandler* customer;
    Transform* target;
};

// Customers from the scene's own template walking between points of the park, each with
// a package in its hands.
std::vector<Walker> Walkers(ParkScene::Scene& park, int count, const std::vector<Vector3>& points, size_t& next) {
    std::vector<Walker> walkers;
    const Prefab customer = CustomerTemplate::Make();
    for (int i = 0; i < count; ++i) {
        BuildScope scope;
        GameObject* go = Instantiate(customer, points[next++ % points.size()], Quaternion::identity(),
                                     park.layout.customers->activeCustomers.Get());
        Transform* target = GameObject::Create("Target")->transform();
        target->SetPosition(points[next++ % points.size()]);
        walkers.push_back({go->GetComponent<CustomerHandler>(), target});
    }
    for (Walker& w : walkers) {
        w.customer->GetComponent<BehaviourTree>()->SetVariableValue("targetPoint", w.target);
        w.customer->GetComponent<StackHandler>()->AddItemInStack(
            ProductionManager::GetPoolObject(ProductionItemType::Package), false, nullptr);
    }
    return walkers;
}

void SendOn(std::vector<Walker>& walkers, const std::vector<Vector3>& points, size_t& next) {
    for (Walker& w : walkers) {
        const Vector3 at = w.customer->transform()->position();
        const Vector3 to = w.target->position();
        if (Vector2{at.x - to.x, at.z - to.z}.magnitude() < 0.6f) w.target->SetPosition(points[next++ % points.size()]);
    }
}
}  // namespace

// One 1/60 s frame of the park with the given number of customers walking, the
// character walking in circles with six packages. With no customers it gives the rest of
// the park's frame (and the engine's own allocations) to measure the customers against.
// allocating_frames is the share of frames that allocate at all.
static void BM_ParkFrame(benchmark::State& state) {
    ParkScene::Scene& park = OpenPark();
    park.layout.customers->spawnCount = 0;  // only the benchmark's own customers walk
    Engine::StepFrames(150, kFrame);        // the data, the splash, the first frames
    const std::vector<Vector3> points = WalkPoints(4096);
    size_t next = 0;
    std::vector<Walker> walkers = Walkers(park, static_cast<int>(state.range(0)), points, next);
    StackHandler* carried = park.player->GetComponent<StackHandler>();
    for (int i = 0; i < carried->stackCapacity; ++i)
        carried->AddItemInStack(ProductionManager::GetPoolObject(ProductionItemType::Package), false, nullptr);
    float heading = 0.0f;
    auto frame = [&] {
        heading += 0.01f;
        park.joystick->Hold({std::sin(heading), std::cos(heading)});
        SendOn(walkers, points, next);
        Engine::StepFrame(kFrame);
    };
    // Into the walk: every path planned, the crowd spread out.
    for (int i = 0; i < 300; ++i)
        frame();
    const uint64_t before = CountedAllocations();
    int64_t allocating = 0;
    for (auto _ : state) {
        const uint64_t at = CountedAllocations();
        frame();
        allocating += CountedAllocations() != at ? 1 : 0;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(CountedAllocations() - before) / frames;
    // The frames of events (a package made at the warehouse, a wandering figure's pause)
    // against those of plain walking, which should allocate nothing.
    state.counters["allocating_frames"] = static_cast<double>(allocating) / frames;
    int walking = 0;
    for (const Walker& w : walkers)
        walking += w.customer->GetComponent<NavMeshAgent>()->velocity().magnitude() > 0.5f ? 1 : 0;
    state.counters["walking"] = walking;
    state.counters["carried"] = carried->StackedItemsCount();
}
BENCHMARK(BM_ParkFrame)->Arg(0)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// Building the navigation mesh of the park scene from its ground and obstacles.
static void BM_ParkNavMeshBuild(benchmark::State& state) {
    ParkScene::Scene& park = OpenPark();
    Engine::StepFrames(2, kFrame);
    NavMeshSurface* surface = park.layout.navigation;
    for (auto _ : state) {
        bool built = surface->BuildNavMesh();
        benchmark::DoNotOptimize(built);
    }
    state.counters["polygons"] = static_cast<double>(NavMesh::polygonCount());
    state.counters["triangles"] = static_cast<double>(surface->sourceTriangleCount());
}
BENCHMARK(BM_ParkNavMeshBuild)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
