#pragma once
// The race follow camera. The racer reads the speed above which its speed lines play;
// the level flow clears its target and shows its victory effect at the finish.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CameraController : public Behaviour {
public:
    static Ref<CameraController> inst;

    float transitionMinspeed = 15.0f;
    // What the camera follows; the level end clears it, which freezes the camera.
    Ref<Transform> target;
    // Shown at the finish while particle effects are allowed.
    Ref<GameObject> victoryParticle;
    // The race has started (the play button); the camera holds its start view before.
    bool firstTouch = false;

protected:
    void Awake() override;
};
