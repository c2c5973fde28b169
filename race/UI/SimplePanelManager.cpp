#include "race/UI/SimplePanelManager.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/UI/UIManager.h"

using AddOns::Extensions;

SimplePanelManager::SimplePanelManager() {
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

void SimplePanelManager::OpenPanel() {
    if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
    if (isActive) return;
    if (pauseGameDelay != 0.0f) Invoke("PauseGameMethod", pauseGameDelay);

    // A reopen while the close still runs: its fade would hide the background at its end
    // and its shrink would put the panel back to scale 0 over the opening one.
    if (blackFadedBg) Tweens::Kill(blackFadedBg.Get());
    if (mainPanelParent) Tweens::Kill(mainPanelParent.Get());

    isActive = true;
    if (_panelRT) _panelRT->SetLocalScale(Vector3::one());
    if (blackFadedBg) blackFadedBg->gameObject()->SetActive(true);
    if (mainPanelParent) mainPanelParent->SetLocalScale(Vector3::zero());

    if (blackFadedBg) Tweens::Fade(blackFadedBg.Get(), bgFade, openTime).SetDelay(openDelay + sequentialPopupDelay);
    Extensions::PopUp(mainPanelParent.Get(), popScaleFact, openTime, openDelay, false, true);
    for (size_t i = 0; i < sequentialPopupRTs.size(); ++i)
        Extensions::PopUp(sequentialPopupRTs[i].Get(), popScaleFact, sequentialPopupTime,
                          openTime + openDelay + sequentialPopupDelay * static_cast<float>(i), false, true);

    float lateDelay =
        latePopTime > 0.0f ? latePopTime : sequentialPopupTime * static_cast<float>(sequentialPopupRTs.size()) * 3.0f;
    if (_haveLatePopObject && latePopObjRT)
        Extensions::PopUp(latePopObjRT.Get(), popScaleFact, sequentialPopupTime, lateDelay + openDelay, false, true);
}

void SimplePanelManager::ClosePanel() {
    SetPauseGame(false);
    if (!isActive) return;
    // The park HUD uses this panel too, after the race controller has gone with its scene.
    if (panelCategory == PanelType::Settings)
        if (UIManager* ui = UIManager::Instance.Get()) ui->UpdatePlayerName();
    CancelInvoke();
    isActive = false;

    if (blackFadedBg) {
        Ref<GameObject> bg = blackFadedBg->gameObject();
        Tweens::Fade(blackFadedBg.Get(), 0.0f, closeTime).OnComplete([bg] {
            if (bg) bg->SetActive(false);
        });
    }
    if (mainPanelParent) {
        Ref<RectTransform> panel = _panelRT;
        Tweens::Scale(mainPanelParent.Get(), 0.0f, closeTime).SetDelay(0.2f).OnComplete([panel] {
            if (panel) panel->SetLocalScale(Vector3::zero());
        });
    }
}
