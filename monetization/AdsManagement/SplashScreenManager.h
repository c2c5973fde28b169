#pragma once
// The package's first-launch splash with its loading bar. On a launch it runs the bar
// and then removes itself; created later (a scene loaded again) it ends at once. The ad
// controller reads whether it is still loading and asks it to fill fast when it shows
// the first app-open ad over it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace VantrelMonetization::AdsManagement {

class SplashScreenManager : public Behaviour {
public:
    static Ref<SplashScreenManager> _instance;
    // A splash is loading.
    static bool isLoading;

    // The bar's fill, slid horizontally toward 0.
    Ref<RectTransform> loadingFillRT;
    // Nominal duration in seconds.
    float splashTime = 7.0f;
    // Read by no code.
    float editorSplashTime = 1.5f;
    // Fill after which the bar slows down.
    float slowDownAtFill = 0.7f;
    // Raise the end event also when the splash was not a launch's.
    bool invokeSplashScreenEndedOnSceneLoad = false;
    // Scene-bound end notification.
    Event<> onSplashScreenEnded;

    // Makes the running splash fill fast; logs "Splash Screen Instance was not found" without one.
    static void FillImmediately();
    // A sample handler of the end event.
    void SplashScreenEndedExample();

    float lastFill() const { return _lastFill; }
    bool firstTimeLoad() const { return _firstTimeLoad; }
    bool _fillImmediately = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EndSplash();
    float _startingFillXPos = 0.0f;
    float _lastFill = 0.0f;
    bool _firstTimeLoad = false;
    bool _ended = false;
};

}  // namespace VantrelMonetization::AdsManagement
