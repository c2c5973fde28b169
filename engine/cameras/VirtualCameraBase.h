#pragma once
// A virtual camera: a wish for where the view should be, with a priority. The camera
// brain on the real camera shows the enabled virtual camera of the highest priority (the
// most recently enabled one among equals) and blends to the next when that changes.
//
// A virtual camera follows one target and looks at another (either may be unset), and
// tells onCameraLive when a brain starts showing it, with the camera it takes over from.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Transform;

// What a camera shows: where it is, where it looks and how wide.
struct CameraState {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f;
};

class VirtualCameraBase : public Behaviour {
public:
    int priority = 10;
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    float fieldOfView = 40.0f;

    // (this camera, the camera it takes over from or null).
    Event<VirtualCameraBase*, VirtualCameraBase*> onCameraLive;

    // Computes this frame's state (the brain calls it for the cameras it shows) and puts the
    // camera's own object there.
    CameraState UpdateState(float deltaTime);
    CameraState State() const { return _state; }

    // Enabled virtual cameras in the order they were last enabled.
    static const std::vector<VirtualCameraBase*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual CameraState Compute(float deltaTime) = 0;

    // Where the camera looks at from position: at lookAt plus an offset in the target's
    // space, or along the object's own rotation without a target.
    Quaternion Aim(Vector3 position, Vector3 lookAtOffset) const;

private:
    CameraState _state;
};

// The plain kind: at its follow target plus an offset (or where its object stands), aimed
// at its look-at target.
class VirtualCamera : public VirtualCameraBase {
public:
    Vector3 followOffset{0, 0, -10};
    Vector3 trackedObjectOffset;

protected:
    CameraState Compute(float deltaTime) override;
};
