#pragma once
// A pad's price and fill as the player sees them: the pad's canvas lives on the park's
// screen-space pad canvas and is kept over the pad's place on the ground, shown while the
// pad is (the window draws no world-space canvases).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RectTransform;
class Transform;

class PadLabel : public Behaviour {
public:
    // [settings]
    Ref<RectTransform> label;  // the canvas group of the pad
    Ref<Transform> fillBar;    // the 3D bar on the pad that grows with the fill
    float lift = 0.2f;         // above the pad's place

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};
