/*
 * Picks one virtual camera in each LateUpdate, has it compute its state and writes the result to
 * the brain's own transform and Camera. A change of choice either cuts or starts a timed blend
 * from the last output. Enabled brains stand in a shared list, which BrainShowing searches for one
 * that shows a given camera.
 */
#include "engine/cameras/CameraBrain.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

namespace {
std::vector<CameraBrain*>& Brains() {
    static std::vector<CameraBrain*> brains;
    return brains;
}
StaticReset resetBrains([] { Brains().clear(); });

CameraState Blend(const CameraState& a, const CameraState& b, float t) {
    CameraState s;
    s.position = Vector3::LerpUnclamped(a.position, b.position, t);
    s.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
    s.fieldOfView = Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t);
    return s;
}
}  // namespace

void CameraBrain::OnEnable() {
    Brains().push_back(this);
}

void CameraBrain::OnDisable() {
    auto& b = Brains();
    b.erase(std::remove(b.begin(), b.end(), this), b.end());
}

CameraBrain* CameraBrain::BrainShowing(const VirtualCameraBase* camera) {
    for (CameraBrain* brain : Brains())
        if (brain->IsLive(camera)) return brain;
    return nullptr;
}

bool CameraBrain::IsLive(const VirtualCameraBase* camera) const {
    if (!camera) return false;
    return _active.Get() == camera || (_blending && _outgoing.Get() == camera);
}

float CameraBrain::blendProgress() const {
    if (!_blending) return 1.0f;
    // The division is sound because a blend starts only when the copied definition is not a cut,
    // so its time is above zero.
    return Mathf::Clamp01(_blendElapsed / _blend.time);
}

VirtualCameraBase* CameraBrain::Choose() const {
    VirtualCameraBase* best = nullptr;
    // Later in the list is more recently enabled: it wins a tie.
    for (VirtualCameraBase* c : VirtualCameraBase::Enabled())
        if (c->isActiveAndEnabled() && (!best || c->priority >= best->priority)) best = c;
    return best;
}

void CameraBrain::LateUpdate() {
    const float dt = Time::deltaTime();
    VirtualCameraBase* live = Choose();
    VirtualCameraBase* previous = _active.Get();
    if (live != previous) {
        _outgoing = previous;
        _active = live;
        if (live && _hasOutput && !defaultBlend.IsCut()) {
            _blending = true;
            // A copy, so changing defaultBlend in mid-blend leaves the running one alone.
            _blend = defaultBlend;
            _blendElapsed = 0.0f;
            // Starts from the last output rather than the outgoing camera's state, so a switch
            // during a blend carries on without a jump.
            _from = _output;
        } else {
            _blending = false;
        }
        if (live) {
            live->onCameraLive.Invoke(live, previous);
            cameraActivatedEvent.Invoke(live, previous);
        }
    }
    live = _active.Get();
    // With no live camera the transform and _output keep their last values, and the next camera
    // can blend from there.
    if (!live) return;
    CameraState target = live->UpdateState(dt);
    if (_blending) {
        // The step counts from the frame the blend starts: with a time of 2 and dt of 0.5, that
        // frame already evaluates at 0.25.
        _blendElapsed += dt;
        if (_blendElapsed >= _blend.time) {
            _blending = false;
            _outgoing.Reset();
        } else {
            target = Blend(_from, target, _blend.Evaluate(_blendElapsed / _blend.time));
        }
    }
    _output = target;
    _hasOutput = true;
    transform()->SetPositionAndRotation(_output.position, _output.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = _output.fieldOfView;
}
