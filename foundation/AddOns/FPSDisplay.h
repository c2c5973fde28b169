#pragma once
// The on-screen frame rate (the last half-second window, the mean of the windows, the
// lowest and the highest) and the play time. Statistics start 1.5 s after the first frame,
// once start-up hitches have passed. A frame of no time (the game paused) is left out.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

class FPSDisplay : public Behaviour {
public:
    FPSDisplay();

    float updateInterval = 0.5f;
    bool showMedian = false;        // scene setting; nothing reads it
    float medianLearnrate = 0.05f;  // nothing reads it
    int targetFps = 60;             // nothing reads it
    int targetFpsEditor = 60;       // nothing reads it
    float accum = 0.0f;
    int frames = 0;
    float timeleft = 0.0f;
    float currentFPS = 0.0f;
    float median = 0.0f;
    float average = 0.0f;
    bool StartCalculation = false;
    float PlayTime = 0.0f;
    Ref<Text> PlayTimeText;
    int MinFPS = 1000;
    int MaxFPS = 0;
    int AvgFPS = 0;
    int AVGCounter = 1;
    int TFPS = 0;
    float fps = 0.0f;  // nothing reads it
    Ref<Text> uguiText;

    float CurrentFPS() const { return currentFPS; }
    float FPSMedian() const { return median; }
    float FPSAverage() const { return average; }
    void ResetFPS();
    void ResetMedianAndAverage();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StartCalculationWithDelay();
    void ShowPlayTime();

    int _shownSeconds = -1;
};
