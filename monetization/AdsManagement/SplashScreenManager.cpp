/*
 * Drives the splash through Awake, Start, Update and EndSplash, sharing a static instance and a
 * loading flag. Start ends a splash that was not made in the first 3 seconds of the run; otherwise
 * Update adds bar steps until the fill reaches 1. The end releases the shared state, raises the
 * event if allowed and destroys the object.
 */
#include "monetization/AdsManagement/SplashScreenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"
#include "monetization/AdsManagement/LoadingBar.h"

namespace VantrelMonetization::AdsManagement {

Ref<SplashScreenManager> SplashScreenManager::_instance;
bool SplashScreenManager::isLoading = false;

namespace {
// A screen made this early belongs to the application's launch.
constexpr float kFirstLoadSeconds = 3.0f;
StaticReset resetSplash([] {
    SplashScreenManager::isLoading = false;
    SplashScreenManager::_instance = nullptr;
});
}  // namespace

void SplashScreenManager::FillImmediately() {
    if (!_instance) {
        Debug::LogError("Splash Screen Instance was not found");
        return;
    }
    // Only raises a flag; the bar still runs to its end in Update. From fill 0.5 with a 7 s
    // nominal time and short frames, it takes about 0.05 s to 0.7, 0.21 s to 0.925 and 1.05 s for
    // the rest.
    _instance->_fillImmediately = true;
}

void SplashScreenManager::SplashScreenEndedExample() {
    Debug::Log("Splash Screen Ended");
}

void SplashScreenManager::Awake() {
    if (loadingFillRT) _startingFillXPos = loadingFillRT->anchoredPosition().x;
    _fillImmediately = false;
    _instance = this;
    isLoading = true;
    _firstTimeLoad = Time::realtimeSinceStartup() < kFirstLoadSeconds;
}

void SplashScreenManager::Start() {
    if (!_firstTimeLoad) {
        EndSplash();
        return;
    }
    transform()->SetAsLastSibling();
}

void SplashScreenManager::Update() {
    if (!isLoading || _ended) return;
    _lastFill += LoadingBar::Step(Time::deltaTime(), splashTime, _lastFill, slowDownAtFill, _fillImmediately);
    LoadingBar::Place(loadingFillRT.Get(), _startingFillXPos, _lastFill);
    if (_lastFill >= 1.0f) EndSplash();
}

void SplashScreenManager::EndSplash() {
    if (_ended) return;
    _ended = true;
    // Released before the event, so a listener sees no running splash.
    isLoading = false;
    _instance = nullptr;
    if (_firstTimeLoad || invokeSplashScreenEndedOnSceneLoad) onSplashScreenEnded.Invoke();
    Object::Destroy(gameObject());
}

void SplashScreenManager::OnDestroy() {
    // A splash that goes with its scene before its end must not leave the ad controller
    // waiting on a bar that no longer runs.
    if (_ended) return;
    // A newer splash owns the shared state by now. Clearing the flag would freeze its bar, since
    // Update runs only while isLoading is true.
    if (SplashScreenManager* current = _instance.Get(); current && current != this) return;
    isLoading = false;
    _instance = nullptr;
}

}  // namespace VantrelMonetization::AdsManagement
