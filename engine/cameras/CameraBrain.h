#pragma once
// On the real camera: shows the live virtual camera (the enabled one of the highest
// priority, the most recently enabled among equals) and, when another takes over, blends
// from what it showed to the new camera by its default blend. Each change of the live
// camera is told on cameraActivatedEvent and on the new camera's onCameraLive, with the
// camera it takes over from (null for the first). Runs in LateUpdate, after the targets
// have moved.

#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/VirtualCameraBase.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CameraBrain : public Behaviour {
public:
    CameraBlendDefinition defaultBlend;
    // (incoming, outgoing or null).
    Event<VirtualCameraBase*, VirtualCameraBase*> cameraActivatedEvent;

    VirtualCameraBase* ActiveVirtualCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blending; }
    // Shown now: the live camera, or the one a running blend leaves.
    bool IsLive(const VirtualCameraBase* camera) const;
    // The blend's progress (0..1), 1 when none runs.
    float blendProgress() const;
    CameraState Output() const { return _output; }

    // The brain that shows the camera, or null.
    static CameraBrain* BrainShowing(const VirtualCameraBase* camera);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    VirtualCameraBase* Choose() const;

    Ref<VirtualCameraBase> _active;
    Ref<VirtualCameraBase> _outgoing;
    bool _blending = false;
    CameraBlendDefinition _blend;
    float _blendElapsed = 0.0f;
    CameraState _from;
    CameraState _output;
    bool _hasOutput = false;
};
