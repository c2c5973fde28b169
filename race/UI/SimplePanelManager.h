#pragma once
// A pop-up panel: a darkened background fades in, the frame pops, then its children pop
// one after another and an optional late object last; it can pause the game while open,
// and closes with a fade and a shrink. The race's settings, no-internet, upgrade and
// review panels and the park HUD's no-internet panel are all one of these.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "race/UI/PanelAnimation.h"
#include "race/UI/PanelType.h"

class SimplePanelManager : public Behaviour {
public:
    // State: the panel is open.
    bool isActive = false;
    PanelType panelCategory = PanelType::Settings;
    float openTime = 0.5f;
    float closeTime = 0.5f;
    // Opacity of the dark background while open.
    float bgFade = 0.3f;
    // Overshoot of every pop-in.
    float popScaleFact = 1.2f;
    float sequentialPopupTime = 0.15f;
    float sequentialPopupDelay = 0.1f;
    // Delay of the late object; 0 or less means 3 x child count x sequentialPopupTime.
    float latePopTime = 2.0f;
    float openDelay = 0.0f;
    // When not 0, the game is paused this long after opening.
    float pauseGameDelay = 0.0f;
    Ref<Image> blackFadedBg;
    Ref<RectTransform> mainPanelParent;
    Ref<RectTransform> latePopObjRT;
    // The children that pop in one after another, in this order.
    std::vector<Ref<RectTransform>> sequentialPopupRTs;

    SimplePanelManager();

    // Bound to buttons and called by the race controller and the park HUD.
    void OpenPanel();
    // Restores the time scale and the vehicle sounds even when the panel is not open.
    void ClosePanel();
    // True stops time (scale 0) and the vehicle sounds; false starts both again.
    void SetPauseGame(bool value);
    // The call OpenPanel schedules by name.
    void PauseGameMethod();
    // Opens the panel while the condition holds and closes it once it no longer does; a
    // panel already in the wanted state is left alone, so this can be polled.
    void ShowOnlyWhile(bool condition);

    bool haveLatePopObject() const { return _haveLatePopObject; }
    // The panel's animation with its settings and parts.
    PanelAnimation Animation() const;

protected:
    void Awake() override;

private:
    Ref<RectTransform> _panelRT;
    bool _haveLatePopObject = false;
};
