#pragma once
// On a virtual camera: tells OnBlendFinished, with the camera, once the camera has become
// live and the brain showing it has finished blending to it. Idle (disabled) in between.

#include "engine/cameras/VirtualCameraBase.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace AddOns {

using BlendFinishedEvent = Event<VirtualCameraBase*>;

class CameraBlendFinishedNotifier : public Behaviour {
public:
    Ref<VirtualCameraBase> vcamBase;
    BlendFinishedEvent OnBlendFinished;

protected:
    void Start() override;
    void Update() override;

private:
    void OnCameraLive(VirtualCameraBase* incoming, VirtualCameraBase* outgoing);
};

}  // namespace AddOns
