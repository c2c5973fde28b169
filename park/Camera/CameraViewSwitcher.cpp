/*
 * Changes the camera view as a character passes through a zone, judging by the side of the zone it
 * is on. Entering from behind remembers the current view for the way back.
 */
#include "park/Camera/CameraViewSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "park/Camera/CameraManager.h"

float CameraViewSwitcher::ContactAngle(const GameObject* character) const {
    return Vector3::Angle(transform()->forward(), character->transform()->position() - transform()->position());
}

void CameraViewSwitcher::SwitchTo(CameraViewType type) {
    if (type == CameraManager::CurrentCameraType()) return;
    CameraManager::SwitchToCamera(type);
}

void CameraViewSwitcher::TriggerEnter(GameObject* triggeredObject) {
    if (!triggeredObject) return;
    // Over 90 degrees from the zone's forward means the character is behind it.
    if (ContactAngle(triggeredObject) > 90.0f) {
        _previousCameraViewType = CameraManager::CurrentCameraType();
        SwitchTo(switchToCameraViewType);
    } else {
        SwitchTo(_previousCameraViewType);
    }
}

void CameraViewSwitcher::TriggerExit(GameObject* triggeredObject) {
    if (!triggeredObject) return;
    // The side of leaving decides, so a character that turns round inside gets the view belonging
    // to that side.
    SwitchTo(ContactAngle(triggeredObject) > 90.0f ? _previousCameraViewType : switchToCameraViewType);
}
