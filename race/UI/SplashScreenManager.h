#pragma once
// The game's own splash with its loading bar, shown on the first race scene after launch.
// The bar fills fast up to slowDownAtFill and slowly after it; when full, the splash tells
// the race controller and removes itself. (The monetization package has a splash of the
// same name in its own namespace; this one is the game's.)

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class SplashScreenManager : public Behaviour {
public:
    static Ref<SplashScreenManager> _instance;
    // The splash runs.
    static bool isLoading;

    // The first run of the application is shorter.
    static constexpr float kFirstRunSplashTime = 1.5f;

    // The bar's fill; it slides along x from its start position to 0.
    Ref<RectTransform> loadingFillRT;
    float splashTime = 7.0f;
    // The length inside the editor, when above 0.
    float editorSplashTime = 1.5f;
    float slowDownAtFill = 0.7f;
    float _startingFillXPos = 0.0f;
    float _lastFill = 0.0f;
    bool _fillImmediately = false;

    // Adds to the fill and moves the bar.
    void SetFillAmountAddition(float value);
    void EndTheSplash();
    // Hurries the running splash; logs "Splash Screen Instance was not found" without one.
    static void FillImmediately();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};
