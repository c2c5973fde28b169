// Speed of the navigation: building the mesh of a park-sized layout, and one frame of
// the engine with 50 and 200 agents walking across it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace fs = std::filesystem;

namespace {
constexpr float kStep = 0.02f;
constexpr float kParkSize = 120.0f;

void FreshEngine() {
    static const fs::path data = [] {
        std::string tmpl = (fs::temp_directory_path() / "velkaro-bench-nav-XXXXXX").string();
        char* made = ::mkdtemp(tmpl.data());
        return fs::path(made ? made : tmpl);
    }();
    EngineOptions o;
    o.dataDir = data.string();
    Engine::ResetForTests(o);
    Debug::SetLogEnabled(false);
}

void Box(const std::string& name, Vector3 centre, Vector3 size) {
    BuildScope scope;
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(centre);
    go->AddComponent<BoxCollider>()->SetSize(size);
}

// The ground, and 36 buildings, rides and stands of 2 to 8 m on a jittered 6 x 6 grid.
void ParkLayout() {
    Random::InitState(7);
    Box("Ground", {0, -0.5f, 0}, {kParkSize, 1, kParkSize});
    const float cell = kParkSize / 6.0f;
    for (int i = 0; i < 36; ++i) {
        float x = -kParkSize / 2 + cell * (static_cast<float>(i % 6) + 0.5f) + Random::Range(-3.0f, 3.0f);
        float z = -kParkSize / 2 + cell * (static_cast<float>(i / 6) + 0.5f) + Random::Range(-3.0f, 3.0f);
        Vector3 size{Random::Range(2.0f, 8.0f), Random::Range(1.0f, 4.0f), Random::Range(2.0f, 8.0f)};
        Box("Obstacle" + std::to_string(i), {x, size.y * 0.5f, z}, size);
    }
}

NavMeshSurface* ParkSurface() {
    BuildScope scope;
    auto* s = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
    s->buildOnAwake = false;
    return s;
}

Vector3 RandomPoint() {
    const float h = kParkSize / 2 - 2.0f;
    return {Random::Range(-h, h), 0, Random::Range(-h, h)};
}
}  // namespace

// Gathering the colliders and building the mesh of a 120 x 120 m park with 36 obstacles.
static void BM_NavMeshBuildPark(benchmark::State& state) {
    FreshEngine();
    ParkLayout();
    NavMeshSurface* surface = ParkSurface();
    for (auto _ : state) {
        bool built = surface->BuildNavMesh();
        benchmark::DoNotOptimize(built);
    }
    state.counters["polygons"] = static_cast<double>(NavMesh::polygonCount());
}
BENCHMARK(BM_NavMeshBuildPark)->Unit(benchmark::kMillisecond);

// One 0.02 s frame of the engine with the given number of agents walking between random
// points of the park; an agent that arrives is sent on at once.
static void BM_CrowdFrame(benchmark::State& state) {
    FreshEngine();
    ParkLayout();
    ParkSurface()->BuildNavMesh();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        BuildScope scope;
        GameObject* go = GameObject::Create("Agent" + std::to_string(i));
        go->transform()->SetPosition(RandomPoint());
        agents.push_back(go->AddComponent<NavMeshAgent>());
    }
    auto sendOn = [&agents] {
        for (NavMeshAgent* a : agents)
            if (!a->hasPath() && !a->pathPending()) a->SetDestination(RandomPoint());
    };
    // Into the walk: every path planned, the crowd spread out.
    for (int i = 0; i < 200; ++i) {
        sendOn();
        Engine::StepFrame(kStep);
    }
    for (auto _ : state) {
        sendOn();
        Engine::StepFrame(kStep);
    }
    int walking = 0;
    for (NavMeshAgent* a : agents)
        walking += a->velocity().magnitude() > 0.5f ? 1 : 0;
    state.counters["walking"] = walking;
}
BENCHMARK(BM_CrowdFrame)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
