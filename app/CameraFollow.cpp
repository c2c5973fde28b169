#include "app/CameraFollow.h"

#include "engine/core/GameObject.h"
#include "race/Camera/CameraController.h"

void CameraFollow::LateUpdate() {
    auto* controller = GetComponent<CameraController>();
    if (!controller || !controller->target) return;
    Vector3 target = controller->target->position();
    if (!_hasOffset) {
        // The scene places the camera relative to the racers' start line, not to the racer.
        _offset = transform()->position() - Vector3{target.x, 0.0f, target.z};
        _hasOffset = true;
    }
    transform()->SetPosition(Vector3{target.x, 0.0f, target.z} + _offset);
}
