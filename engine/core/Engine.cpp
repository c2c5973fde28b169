#include "engine/core/Engine.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/MainThread.h"
#include "engine/core/Prefab.h"
#include "engine/core/RealtimeTimer.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/io/PersistentData.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/random/Random.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace {
struct Hook {
    int id;
    EnginePhase phase;
    std::function<void()> fn;
    bool removed = false;
};
// Statics of other files die at exit in no order this file controls, and one of them
// (the physics world) takes its hooks out as it goes. Once the engine's state is gone,
// there is nothing to take them out of. A flag without a destructor of its own outlives
// every object it could be asked from.
constinit bool stateGone = false;

struct EngineState {
    ~EngineState() { stateGone = true; }

    bool initialized = false;
    std::unique_ptr<VirtualClock> ownedClock;
    IClock* clock = nullptr;
    double lastClock = 0.0;
    double accumulator = 0.0;
    // Each hook stays where it is while it runs, whatever hooks it adds; a removed one
    // is only marked while hooks run, and goes once none does.
    std::vector<std::unique_ptr<Hook>> hooks;
    int nextHook = 1;
    int running = 0;
    bool anyRemoved = false;
};
EngineState& E() {
    static EngineState e;
    return e;
}

void DropRemovedHooks() {
    EngineState& e = E();
    if (e.running > 0 || !e.anyRemoved) return;
    e.hooks.erase(std::remove_if(e.hooks.begin(), e.hooks.end(), [](const auto& h) { return h->removed; }),
                  e.hooks.end());
    e.anyRemoved = false;
}

void RunHooks(EnginePhase phase) {
    // The hooks there when the phase begins, less those removed meanwhile: a hook may add
    // or remove hooks.
    EngineState& e = E();
    ++e.running;
    for (size_t i = 0, n = e.hooks.size(); i < n; ++i) {
        Hook* h = e.hooks[i].get();
        if (h->phase != phase || h->removed) continue;
        World::Get().SafeCall(nullptr, "engine phase", h->fn);
    }
    --e.running;
    DropRemovedHooks();
}
}  // namespace

void Engine::Initialize(const EngineOptions& options) {
    EngineState& e = E();
    MainThread::MarkCurrentThreadAsMain();
    if (options.clock) {
        e.ownedClock.reset();
        e.clock = options.clock;
    } else {
        e.ownedClock = std::make_unique<VirtualClock>();
        e.clock = e.ownedClock.get();
    }
    engine::detail::ResetTime(e.clock);
    e.lastClock = e.clock->Now();
    e.accumulator = 0.0;
    Random::InitState(options.randomSeed);
    if (PersistentData::Configure(options.dataDir)) PlayerPrefs::Load();
    e.initialized = true;
}

bool Engine::initialized() {
    return E().initialized;
}

VirtualClock* Engine::virtualClock() {
    return E().ownedClock.get();
}

void Engine::StepFrame(float dt) {
    if (VirtualClock* c = virtualClock()) c->Advance(dt);
    RunFrame();
}

void Engine::StepFrames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        StepFrame(dt);
}

void Engine::RunFrame() {
    EngineState& e = E();
    World& world = World::Get();
    auto& t = engine::detail::Times();

    double now = e.clock ? e.clock->Now() : 0.0;
    double raw = std::max(0.0, now - e.lastClock);
    e.lastClock = now;
    float unscaled = static_cast<float>(std::min(raw, static_cast<double>(t.maximumDeltaTime)));
    t.frameCount += 1;
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = unscaled * t.timeScale;
    t.unscaledTime += unscaled;
    t.time += t.deltaTime;

    // (1) fixed steps
    e.accumulator += t.deltaTime;
    // A tolerance of a microsecond keeps 0.02 s frames from losing a step to rounding.
    while (e.accumulator + 1e-6 >= t.fixedDeltaTime && t.fixedDeltaTime > 0.0f) {
        e.accumulator -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        world.RunFixedUpdate();
        RunHooks(EnginePhase::PhysicsStep);
        RunHooks(EnginePhase::PhysicsContacts);
        world.ResumeFixedRoutines();
        t.inFixedStep = false;
    }
    if (e.accumulator < 0.0) e.accumulator = 0.0;

    // (2) input and main-thread work
    RunHooks(EnginePhase::Input);
    MainThread::Drain();
    RealtimeTimer::FireDue();
    // (3)-(6)
    world.RunStartPass();
    world.RunUpdate();
    world.ResumeRoutines();
    world.RunInvokes();
    // (7)-(10)
    RunHooks(EnginePhase::Tweens);
    RunHooks(EnginePhase::Animators);
    world.RunLateUpdate();
    RunHooks(EnginePhase::Render);
    // (11)-(13)
    world.ResumeEndOfFrameRoutines();
    world.ProcessDestroys();
    SceneManager::ProcessPendingLoad();
}

void Engine::Shutdown() {
    World::Get().BroadcastApplicationQuit();
    PlayerPrefs::Save();
    World::Get().DestroyRoutines();
}

int Engine::AddPhaseHook(EnginePhase phase, std::function<void()> hook) {
    if (stateGone) return 0;
    int id = E().nextHook++;
    E().hooks.push_back(std::make_unique<Hook>(Hook{id, phase, std::move(hook)}));
    return id;
}

void Engine::RemovePhaseHook(int id) {
    if (stateGone) return;
    EngineState& e = E();
    for (auto& h : e.hooks)
        if (h->id == id && !h->removed) {
            h->removed = true;
            e.anyRemoved = true;
        }
    DropRemovedHooks();
}

void Engine::ResetForTests(const EngineOptions& options) {
    World::Get().Reset();
    StaticReset::RunAll();
    // Inside a running hook the hooks are only marked; they go when it returns.
    for (auto& h : E().hooks)
        h->removed = true;
    E().anyRemoved = true;
    DropRemovedHooks();
    MainThread::Clear();
    RealtimeTimer::Clear();
    SceneManager::Reset();
    PrefabRegistry::Clear();
    Application::Reset();
    Screen::Reset();
    PersistentData::Reset();
    PlayerPrefs::ResetInMemory();
    Debug::SetLogEnabled(true);
    Initialize(options);
}
