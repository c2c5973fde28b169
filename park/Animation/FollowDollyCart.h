#pragma once
// Makes an object trail a moving cart: each frame it moves towards the cart (plus a
// forward offset) at its own speed and takes the cart's rotation on the chosen axes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Transform;

enum class RotationAxis { None = 0, X = 1, Y = 2, Z = 3, All = 4, XY = 5, XZ = 6, YZ = 7 };

class FollowDollyCart : public Behaviour {
public:
    // [settings]
    Ref<Transform> dollyCart;
    float followingSpeed = 0.0f;  // units per second
    float zOffset = 0.0f;
    RotationAxis followRotation = RotationAxis::None;

protected:
    void Update() override;
};
