/*
 * Keeps the shared list of enabled virtual cameras and runs their per-frame step: UpdateState
 * calls the subclass's Compute, stores the state and moves the object to it. Compute settles the
 * position first, because Aim needs it to find the direction.
 */
#include "engine/cameras/VirtualCameraBase.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

namespace {
std::vector<VirtualCameraBase*>& EnabledList() {
    static std::vector<VirtualCameraBase*> list;
    return list;
}
StaticReset resetVirtualCameras([] { EnabledList().clear(); });
}  // namespace

const std::vector<VirtualCameraBase*>& VirtualCameraBase::Enabled() {
    return EnabledList();
}

void VirtualCameraBase::OnEnable() {
    auto& list = EnabledList();
    // Dropping an earlier entry keeps a camera in the list once and moves it to the end, where it
    // wins ties of priority.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    list.push_back(this);
    _state.position = transform()->position();
    _state.rotation = transform()->rotation();
    _state.fieldOfView = fieldOfView;
}

void VirtualCameraBase::OnDisable() {
    auto& list = EnabledList();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

CameraState VirtualCameraBase::UpdateState(float deltaTime) {
    _state = Compute(deltaTime);
    transform()->SetPositionAndRotation(_state.position, _state.rotation);
    return _state;
}

Quaternion VirtualCameraBase::Aim(Vector3 position, Vector3 lookAtOffset) const {
    const Transform* target = lookAt.Get();
    if (!target) return transform()->rotation();
    const Vector3 aimPoint = target->position() + target->rotation() * lookAtOffset;
    const Vector3 towards = aimPoint - position;
    // A camera standing on its aim point has no direction to look in, so it keeps its present
    // rotation.
    return towards.magnitude() > 1e-5f ? Quaternion::LookRotation(towards) : transform()->rotation();
}

CameraState VirtualCamera::Compute(float) {
    CameraState s;
    const Transform* target = follow.Get();
    // The offset is added along world axes, so a turning target does not swing the camera: a
    // target at (1, 2, 0) with the default offset gives (1, 2, -10).
    s.position = target ? target->position() + followOffset : transform()->position();
    s.rotation = Aim(s.position, trackedObjectOffset);
    s.fieldOfView = fieldOfView;
    return s;
}
