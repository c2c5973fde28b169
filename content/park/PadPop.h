#pragma once
// A pad's canvas animation: the pad's animator plays "PopUp" and "PopDown" when the pad is
// offered and when it is bought, and their clip events grow the pad's look and label from
// nothing with an overshoot, or shrink them away before the pad is switched off. The
// pad's trigger volume is left at its size, so standing on a pad never depends on it.

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RectTransform;
class Transform;

class PadPop : public Behaviour {
public:
    // [settings]
    Ref<Transform> look;       // the square and the bar on the ground
    Ref<RectTransform> label;  // the price, caption and fill over the pad
    float popInTime = 0.35f;
    float popOutTime = 0.3f;  // within the pad's time to switch off after "PopDown"

    // The pads' shared state machine: "Hidden" until "PopUp", then "PoppingUp" (whose
    // event "PopIn" grows the pad) into "Shown"; "PopDown" plays "PoppingDown" (event
    // "PopOut") into "Hidden".
    static AnimatorControllerRef Controller();

    void PopIn();
    void PopOut();

protected:
    void Awake() override;
};
