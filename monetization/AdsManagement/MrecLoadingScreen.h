#pragma once
// The package's loading screen for scene loads after the launch: the same loading bar as
// the splash, with a medium-rectangle ad shown while it loads. On the launch itself it
// ends at once and shows no ad.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace VantrelMonetization::AdsManagement {

class MrecLoadingScreen : public Behaviour {
public:
    static Ref<MrecLoadingScreen> _instance;
    // A loading screen is loading.
    static bool isLoading;

    // The bar's fill, slid horizontally toward 0.
    Ref<RectTransform> loadingFillRT;
    // Nominal duration in seconds.
    float splashTime = 7.0f;
    // Read by no code.
    float editorSplashTime = 1.5f;
    // Fill after which the bar slows down.
    float slowDownAtFill = 0.7f;
    // Raise the end event also on the launch.
    bool invokeScreenEndFirstTime = false;
    // Show a medium-rectangle ad while loading.
    bool showMrec = false;
    // Scene-bound end notification.
    Event<> onLoadingScreenEnded;

    float lastFill() const { return _lastFill; }
    bool firstTimeLoad() const { return _firstTimeLoad; }
    bool mrecShown() const { return _mrecShown; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EndLoading();
    float _startingFillXPos = 0.0f;
    float _lastFill = 0.0f;
    // Nothing asks this screen to hurry; kept so both screens run the same bar.
    bool _fillImmediately = false;
    bool _firstTimeLoad = false;
    bool _mrecShown = false;
    bool _ended = false;
};

}  // namespace VantrelMonetization::AdsManagement
