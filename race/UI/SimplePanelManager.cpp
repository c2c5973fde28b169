/*
 * Opens and closes a pop-up panel through the shared animation and ties an optional pause to it.
 * OpenPanel may schedule the pause by name; ClosePanel lifts a pause, cancels one still waiting
 * and queues the closing tweens. isActive changes as either begins, so it gives the wanted state
 * and not the end of the animation.
 */
#include "race/UI/SimplePanelManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/UI/UIManager.h"

using AddOns::Extensions;

SimplePanelManager::SimplePanelManager() {
    // The name must match the string OpenPanel passes to Invoke.
    RegisterInvokable("PauseGameMethod", [this] { PauseGameMethod(); });
}

void SimplePanelManager::Awake() {
    _panelRT = dynamic_cast<RectTransform*>(transform());
    transform()->SetLocalScale(Vector3::zero());
    _haveLatePopObject = static_cast<bool>(latePopObjRT);
    isActive = false;
}

void SimplePanelManager::SetPauseGame(bool value) {
    Time::SetTimeScale(value ? 0.0f : 1.0f);
    SoundManager::SetVehicleSounds(!value);
}

void SimplePanelManager::PauseGameMethod() {
    SetPauseGame(true);
}

PanelAnimation SimplePanelManager::Animation() const {
    return {openTime,
            closeTime,
            bgFade,
            popScaleFact,
            sequentialPopupTime,
            sequentialPopupDelay,
            latePopTime,
            openDelay,
            blackFadedBg.Get(),
            mainPanelParent.Get(),
            _panelRT.Get(),
            &sequentialPopupRTs,
            _haveLatePopObject ? latePopObjRT.Get() : nullptr};
}

void SimplePanelManager::OpenPanel() {
    // Comes before isActive is set, because a first activation runs Awake, which clears that flag.
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    if (isActive) return;
    if (pauseGameDelay != 0.0f) Invoke("PauseGameMethod", pauseGameDelay);

    isActive = true;
    Animation().Open();
}

void SimplePanelManager::ClosePanel() {
    SetPauseGame(false);
    if (!isActive) return;
    // The park HUD uses this panel too, after the race controller has gone with its scene.
    if (panelCategory == PanelType::Settings)
        if (UIManager* ui = UIManager::Instance.Get()) ui->UpdatePlayerName();
    // With a pause delay of 1 s and a close after 0.4 s, the waiting call would otherwise stop the
    // game with the panel already closed.
    CancelInvoke();
    isActive = false;

    // The callbacks hold references to the parts they change and test them, since either part may
    // be gone when its tween ends.
    Ref<GameObject> bg = blackFadedBg ? blackFadedBg->gameObject() : nullptr;
    Ref<RectTransform> panel = _panelRT;
    Animation().Close(
        [bg] {
            if (bg) bg->SetActive(false);
        },
        [panel] {
            if (panel) panel->SetLocalScale(Vector3::zero());
        });
}

void SimplePanelManager::ShowOnlyWhile(bool condition) {
    if (condition && !isActive)
        OpenPanel();
    else if (!condition && isActive)
        ClosePanel();
}
