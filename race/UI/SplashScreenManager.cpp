/*
 * Runs the splash as a fill that grows each frame and ends itself. Awake publishes the object and
 * raises isLoading; Update turns frame time into fill until it reaches 1, and EndTheSplash then
 * clears both statics before it tells UIManager and destroys the object. FillImmediately only sets
 * a flag that later updates read, so the bar hurries rather than jumps.
 */
#include "race/UI/SplashScreenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "race/UI/UIManager.h"

Ref<SplashScreenManager> SplashScreenManager::_instance;
bool SplashScreenManager::isLoading = false;

namespace {
StaticReset resetSplash([] {
    SplashScreenManager::_instance = nullptr;
    SplashScreenManager::isLoading = false;
});

// Below this fill a hurried bar still runs fast.
constexpr float kHurryUntilFill = 0.925f;
constexpr float kHurryFactor = 15.0f;
}  // namespace

void SplashScreenManager::Awake() {
    if (AddOns::Extensions::EditorBuild() && editorSplashTime > 0.0f) splashTime = editorSplashTime;
    // Comes after the editor length, so a session count of 0 wins over it.
    if (AddOns::Prefs::SessionCount() == 0) splashTime = kFirstRunSplashTime;
    _startingFillXPos = loadingFillRT ? loadingFillRT->anchoredPosition().x : 0.0f;
    _fillImmediately = false;
    _instance = this;
    isLoading = true;
}

void SplashScreenManager::Update() {
    // An ad or a panel of the previous scene may have left the game paused.
    Time::SetTimeScale(1.0f);
    if (!isLoading) return;
    // With splashTime 7 and slowDownAtFill 0.7, the first 0.7 takes about 2.45 s and the remaining
    // 0.3 about 4.2 s, so roughly 6.65 s in all.
    float step = Time::deltaTime() / splashTime * (_lastFill > slowDownAtFill ? 0.5f : 2.0f);
    if (_fillImmediately && _lastFill < kHurryUntilFill) step *= kHurryFactor;
    SetFillAmountAddition(step);
    if (_lastFill >= 1.0f) EndTheSplash();
}

void SplashScreenManager::SetFillAmountAddition(float value) {
    // The sum may pass 1 on a long frame; only the bar's position is clamped.
    _lastFill += value;
    if (RectTransform* fill = loadingFillRT.Get())
        fill->SetAnchoredPosition({Mathf::Lerp(_startingFillXPos, 0.0f, Mathf::Clamp01(_lastFill)), 0.0f});
}

void SplashScreenManager::EndTheSplash() {
    isLoading = false;
    _instance = nullptr;
    if (UIManager* ui = UIManager::Instance.Get()) ui->SplashScreenEnded();
    Object::Destroy(gameObject());
}

void SplashScreenManager::FillImmediately() {
    if (!_instance) {
        AddOns::Debugger::LogError("Splash Screen Instance was not found");
        return;
    }
    _instance->_fillImmediately = true;
}

void SplashScreenManager::OnDestroy() {
    // A splash removed before it ended (a later scene shows none) leaves nothing loading.
    if (_instance == this) {
        _instance = nullptr;
        isLoading = false;
    }
}
