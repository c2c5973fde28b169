#pragma once
// A zone that changes the park view as the character walks through it: entered from behind
// (against the zone's forward) it switches to its view and remembers the one it left;
// left behind again, it restores that one. Crossing it keeps the view of the side the
// character comes out on.

#include "engine/core/Component.h"
#include "park/Camera/CameraViewType.h"
#include "park/Triggers/ITriggerAble.h"

class CameraViewSwitcher : public Behaviour, public ITriggerAble {
public:
    CameraViewType switchToCameraViewType = CameraViewType::Right;

    void TriggerEnter(GameObject* triggeredObject) override;
    void TriggerStay(GameObject* triggeredObject) override {}
    void TriggerExit(GameObject* triggeredObject) override;

private:
    // The angle between the zone's forward and the way from the zone to the character.
    float ContactAngle(const GameObject* character) const;
    void SwitchTo(CameraViewType type);

    CameraViewType _previousCameraViewType = CameraViewType::Forward;
};
