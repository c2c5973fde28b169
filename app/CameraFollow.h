#pragma once
// Keeps the race camera at its authored offset from the CameraController's target, along
// the track and across the lanes. A cleared target (the level end) freezes the camera
// where it is. The window adds it; headless runs have no use for a moving camera.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class CameraFollow : public Behaviour {
protected:
    void LateUpdate() override;

private:
    bool _hasOffset = false;
    Vector3 _offset;
};
