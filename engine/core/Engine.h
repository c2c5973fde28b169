#pragma once
// The frame loop. One frame, in this order:
//   1  fixed steps: while the accumulator of scaled time holds a fixed step, FixedUpdate on
//      every behaviour, the physics step, contact and trigger callbacks, then
//      WaitForFixedUpdate resumptions
//   2  input, then work posted to the main thread, then real-time timers that are due
//   3  the Start pass
//   4  Update
//   5  timed routines
//   6  delayed calls by name
//   7  tweens
//   8  animators and their events
//   9  LateUpdate
//   10 rendering
//   11 WaitForEndOfFrame resumptions
//   12 deferred destroys
//   13 a pending scene load
// Facilities (physics, tweens, animators, the window) hook into their phases.

#include <functional>
#include <string>

class IClock;
class VirtualClock;

enum class EnginePhase {
    PhysicsStep,      // inside each fixed step, after FixedUpdate
    PhysicsContacts,  // inside each fixed step, after the physics step
    Input,            // phase 2, before main-thread work
    Tweens,           // phase 7
    Animators,        // phase 8
    Render,           // phase 10
};

struct EngineOptions {
    // Null: the engine owns a virtual clock that StepFrame advances.
    IClock* clock = nullptr;
    // Persistent data folder; empty: VELKARO_DATA_DIR or the user's data directory.
    std::string dataDir;
    uint64_t randomSeed = 0x5EED;
};

class Engine {
public:
    static void Initialize(const EngineOptions& options = {});
    static bool initialized();
    // Runs one frame with the time the clock has moved since the last frame.
    static void RunFrame();
    // Advances the virtual clock by dt, then runs a frame (tests and headless runs).
    static void StepFrame(float dt);
    static void StepFrames(int count, float dt);
    // OnApplicationQuit everywhere, then the preferences are written, then every routine
    // still waiting is destroyed (its frame and locals; none can resume after a quit).
    static void Shutdown();

    // Returns the hook's id, never 0 (but 0, no hook, once the engine's state has gone at
    // exit). Removing a hook is safe at any point of the program's exit, after the
    // engine's own teardown too.
    static int AddPhaseHook(EnginePhase phase, std::function<void()> hook);
    static void RemovePhaseHook(int id);

    // The virtual clock, when the engine owns one (null with an injected clock).
    static VirtualClock* virtualClock();

    // Destroys every object and resets every static (engine and game) for the next test.
    static void ResetForTests(const EngineOptions& options = {});
};
