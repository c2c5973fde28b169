#pragma once
// Frame and fixed-step time, read as the game reads it. The engine loop writes it;
// game code only reads it (and sets timeScale and fixedDeltaTime).

class IClock;

class Time {
public:
    // Scaled frame delta; equals fixedDeltaTime inside FixedUpdate.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled time since start-up; inside FixedUpdate, the fixed-step time.
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // Real seconds since start-up, from the injected clock (keeps moving while paused).
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeSinceLevelLoad();
    static float timeScale();
    // 0 pauses scaled time, fixed steps and scaled waits. Negative values are refused.
    static void SetTimeScale(float scale);
    static int frameCount();
    static float maximumDeltaTime();
    static bool inFixedTimeStep();

    // The clock behind realtimeSinceStartup (owned by the engine).
    static const IClock& clock();
};

namespace engine::detail {
// Engine-side writers of Time.
struct TimeState {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double levelLoadTime = 0.0;
    double realtimeOrigin = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
    const IClock* clock = nullptr;
};
TimeState& Times();
void ResetTime(const IClock* clock);
}  // namespace engine::detail
