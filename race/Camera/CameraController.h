#pragma once
// The race follow camera. The racer reads the speed above which its speed lines play.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CameraController : public Behaviour {
public:
    static Ref<CameraController> inst;

    float transitionMinspeed = 15.0f;

protected:
    void Awake() override;
};
