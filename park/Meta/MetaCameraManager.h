#pragma once
// The meta view's virtual cameras: the one asked for takes the view (priority 20 over the
// others' 10); the overview takes it on the first frame.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "park/Meta/MetaCameras.h"

class VirtualCameraBase;

class MetaCameraManager : public Behaviour {
public:
    // [settings] indexed by MetaCameras.
    std::vector<Ref<VirtualCameraBase>> cameras;
    // [state]
    Ref<VirtualCameraBase> currentCam;

    // A value outside MetaCameras, or without a camera, is refused with an error.
    void SwitchCamera(MetaCameras metaCameraType);

protected:
    void Start() override;
};
