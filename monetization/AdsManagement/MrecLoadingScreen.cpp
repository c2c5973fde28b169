/*
 * Runs one loading screen: Awake takes the static instance and the loading flag, Start either ends
 * the screen on a launch or asks for the ad, and Update advances the bar until the fill reaches 1.
 * EndLoading and OnDestroy can both release the shared state and hide the ad; _ended keeps the
 * second from repeating the first.
 */
#include "monetization/AdsManagement/MrecLoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/time/Time.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AdsManagement/LoadingBar.h"

namespace VantrelMonetization::AdsManagement {

Ref<MrecLoadingScreen> MrecLoadingScreen::_instance;
bool MrecLoadingScreen::isLoading = false;

namespace {
// A screen made this early belongs to the application's launch.
constexpr float kFirstLoadSeconds = 3.0f;
StaticReset resetLoadingScreen([] {
    MrecLoadingScreen::isLoading = false;
    MrecLoadingScreen::_instance = nullptr;
});
}  // namespace

void MrecLoadingScreen::Awake() {
    if (loadingFillRT) _startingFillXPos = loadingFillRT->anchoredPosition().x;
    _fillImmediately = false;
    _instance = this;
    isLoading = true;
    _firstTimeLoad = Time::realtimeSinceStartup() < kFirstLoadSeconds;
}

void MrecLoadingScreen::Start() {
    _mrecShown = false;
    if (_firstTimeLoad) {
        EndLoading();
        return;
    }
    transform()->SetAsLastSibling();
    if (showMrec) {
        // Records that the ad was asked for, not that it appeared; both ways out decide by this
        // flag whether to hide it.
        _mrecShown = true;
        if (AdsManager* ads = AdsManager::Instance.Get()) ads->ShowMrec(AdCallLocation::LoadingScreen);
    }
}

void MrecLoadingScreen::Update() {
    if (!isLoading || _ended) return;
    _lastFill += LoadingBar::Step(Time::deltaTime(), splashTime, _lastFill, slowDownAtFill, _fillImmediately);
    LoadingBar::Place(loadingFillRT.Get(), _startingFillXPos, _lastFill);
    if (_lastFill >= 1.0f) EndLoading();
}

void MrecLoadingScreen::EndLoading() {
    if (_ended) return;
    // Set first, so a listener of the end event that leads back here finds nothing left to do. The
    // loading flag is also down by then, so listeners see loading as over.
    _ended = true;
    isLoading = false;
    _instance = nullptr;
    if (!_firstTimeLoad || invokeScreenEndFirstTime) onLoadingScreenEnded.Invoke();
    if (_mrecShown)
        if (AdsManager* ads = AdsManager::Instance.Get()) ads->HideMrec();
    Object::Destroy(gameObject());
}

void MrecLoadingScreen::OnDestroy() {
    // A screen that goes with its scene before its end takes its ad with it.
    if (_ended) return;
    // A newer screen has taken the instance, so the loading flag belongs to it and must stay up.
    if (MrecLoadingScreen* current = _instance.Get(); current && current != this) return;
    isLoading = false;
    _instance = nullptr;
    if (_mrecShown)
        if (AdsManager* ads = AdsManager::Instance.Get()) ads->HideMrec();
}

}  // namespace VantrelMonetization::AdsManagement
