#pragma once
// The track's decor: the cheering crowd, the fog that keeps ahead of the camera, and
// objects that follow a target without turning with it.

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CrowdHandler : public Behaviour {
public:
    enum class CheeringType : int { First = 0, Second = 1, Third = 2 };

    Ref<Animator> crowdAnimator;
    CheeringType cheeringType = CheeringType::First;
    float _animationId = 0.0f;

protected:
    void Start() override;
};

class FogFollow : public Behaviour {
public:
    Ref<Transform> target;
    float zOffset = 0.0f;
    float yOffset = 0.0f;

protected:
    void LateUpdate() override;
};

class ChildRotationLock : public Behaviour {
public:
    Vector3 _rotDifference;  // not read
    bool lockRotation = true;
    Ref<Transform> target;
    float zoffset = 0.0f;

protected:
    void Awake() override;
    void LateUpdate() override;
};
