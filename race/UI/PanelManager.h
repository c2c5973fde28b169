#pragma once
// The two panels of the level end: the vehicle-progression panel (the next vehicle's
// picture filling with the level's progress, a percentage counting up, and the buttons
// that unlock it or move on) and the level-complete panel (the level's cash, plainly or
// multiplied by the needle). They open and close with the simple panels' animation.

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "monetization/EventsTracking/TutorialStepType.h"
#include "race/SO/VehicleProgressionStat.h"
#include "race/UI/PanelAnimation.h"
#include "race/UI/PanelType.h"

class ArrowMultiplier;

class PanelManager : public Behaviour {
public:
    // The first three levels report the level end's tutorial steps; later levels report none.
    static void TrackTutorialStep(VantrelMonetization::EventsTracking::TutorialStepType step);

    // LevelComplete or VehicleProgression.
    PanelType panelType = PanelType::LevelComplete;
    Ref<Image> blackFadedBg;
    Ref<RectTransform> mainPanelParent;
    Ref<RectTransform> latePopObjRT;
    // Taken at creation.
    Ref<RectTransform> panelRT;
    std::vector<Ref<RectTransform>> sequentialPopupRTs;
    // Progression panel: the frame with the vehicle picture and the percentage, popped in
    // after the children.
    Ref<RectTransform> vehicleProgression;
    Ref<Text> cashValue;  // scene text; not written by code
    // Level-complete panel: the multiplied cash and its needle.
    Ref<Text> adCashValue;
    Ref<ArrowMultiplier> arrowMultiplier;
    // Progression panel: its buttons, the picture that fills, the same picture behind it,
    // and the percentage.
    Ref<GameObject> OkButton;
    Ref<GameObject> UnlockButton;
    Ref<GameObject> NoThanksButton;
    Ref<GameObject> UnlockNowButton;
    Ref<Image> UnlockedVehicle1;
    Ref<Image> UnlockedVehicle2;
    Ref<Text> VehiclePercentage;
    float openTime = 0.5f;
    float closeTime = 0.5f;
    float bgFade = 0.3f;
    float popScaleFact = 1.2f;
    float sequentialPopupTime = 0.15f;
    float sequentialPopupDelay = 0.1f;
    float latePopTime = 2.0f;
    float openDelay = 0.0f;
    // Duration of the picture's fill.
    float vehicleFillTimer = 1.2f;
    // State: open.
    bool isActive = false;
    // The plain and the multiplied reward; both take the level's cash when the panel
    // first runs, then the needle writes the multiplied one.
    int levelcash = 500;
    int adlevelCash = 2500;
    bool _haveLatePopObject = false;
    // State: progress of the percentage count, 0..1.
    float timer = 0.0f;

    void OpenPanel();
    void ClosePanel();
    // The multiplied offer: shown and kept.
    void UpdateAdCashValue(int value);
    // Stops time (scale 0).
    void PauseGame();

    // The record the open progression panel shows (none before its first frame).
    const std::optional<VehicleProgressionStat>& vehicleProgressionStat() const { return _vehicleProgressionStat; }
    // The panel's animation (that of the simple panels) with its settings and parts.
    PanelAnimation Animation() const;
    // The delay after which the late object and the close buttons come, for this opening.
    float closeButtonDelay() const { return _closeButtonDelay; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OpenProgression();
    void ShowProgressionButtons(float y);
    void AfterClose();
    bool _firstRun = true;
    bool _percentageFinal = false;
    int _shownAdCash = -1;
    float _closeButtonDelay = 0.0f;
    std::optional<VehicleProgressionStat> _vehicleProgressionStat;
};
