#include "foundation/AddOns/FPSDisplay.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/time/Time.h"

namespace {
constexpr float kStatisticsDelay = 1.5f;

// Rounds half to even, as the display does, and keeps the figure in an int's range.
int RoundedInt(float v) {
    if (!std::isfinite(v)) return 0;
    const float r = std::nearbyint(v);
    constexpr float kMax = 2.0e9f;
    return static_cast<int>(r > kMax ? kMax : r < -kMax ? -kMax : r);
}

int TruncatedInt(float v) {
    if (!std::isfinite(v)) return 0;
    constexpr float kMax = 2.0e9f;
    return static_cast<int>(v > kMax ? kMax : v < -kMax ? -kMax : v);
}
}  // namespace

FPSDisplay::FPSDisplay() {
    RegisterInvokable("StartCalculationWithDelay", [this] { StartCalculationWithDelay(); });
}

void FPSDisplay::Awake() {
    uguiText = GetComponent<Text>();
}

void FPSDisplay::Start() {
    PlayTime = 0.0f;
    timeleft = updateInterval;
    Invoke("StartCalculationWithDelay", kStatisticsDelay);
}

void FPSDisplay::StartCalculationWithDelay() {
    StartCalculation = true;
}

void FPSDisplay::Update() {
    const float frameTime = Time::deltaTime();
    // A paused game's frames take no time: they say nothing of the rate, and dividing by
    // them would fill every figure with infinities.
    if (frameTime > 0.0f) {
        timeleft -= frameTime;
        accum += Time::timeScale() / frameTime;
        ++frames;
        if (timeleft <= 0.0f) {
            currentFPS = accum / static_cast<float>(frames);
            if (StartCalculation) {
                const int rate = TruncatedInt(currentFPS);
                if (rate < MinFPS) MinFPS = rate;
                if (rate > MaxFPS) MaxFPS = rate;
                TFPS += rate;
                AvgFPS = TFPS / AVGCounter;
                AVGCounter += 1;
            }
            if (Text* label = uguiText.Get()) {
                const int ms = currentFPS > 0.0f ? RoundedInt(1000.0f / currentFPS) : 0;
                label->SetText(text::Format("FPS: {0} ({1} ms)\nAvg FPS: {2}\nMax FPS: {3} | Min FPS: {4}",
                                            RoundedInt(currentFPS), ms, AvgFPS, MaxFPS, MinFPS));
            }
            accum = 0.0f;
            frames = 0;
            timeleft = updateInterval;
        }
    }
    PlayTime += frameTime > 0.0f ? frameTime : 0.0f;
    ShowPlayTime();
}

void FPSDisplay::ShowPlayTime() {
    Text* label = PlayTimeText.Get();
    if (!label) return;
    const int seconds = TruncatedInt(PlayTime);
    // The text changes once a second; rewriting it every frame would only churn.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    label->SetText(text::Format("Play Time: {0:D2}:{1:D2}", seconds / 60, seconds % 60));
}

void FPSDisplay::ResetFPS() {
    MinFPS = 1000;
    MaxFPS = 0;
}

void FPSDisplay::ResetMedianAndAverage() {
    median = 0.0f;
    average = 0.0f;
}
