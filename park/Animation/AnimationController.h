#pragma once
// The animator driver of the park's walking figures: turns a speed factor and a stick
// length into the animator's "Speed" and sets the "Holding" pose.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;

enum class MovingType { ClampMovement = 0, LerpMovement = 1 };

class AnimationController : public Behaviour {
public:
    static const int Speed;
    static const int IsHolding;

    MovingType movingType = MovingType::ClampMovement;
    // "Speed" at the full speed factor.
    int maxMovementIndex = 0;
    Ref<Animator> animator;
    // The last "Speed" written.
    float animationSpeed = 0.0f;

    // Standing below a stick length of 0.01, the blend eases to 0; walking, towards
    // clamp01(playerSpeed) x (maxMovementIndex - 1) + 1.
    void PlayMovement(float playerSpeed, float joystickMagnitude);
    void Holding(bool status);

    bool isInIdle() const { return _isInIdle; }

protected:
    void Awake() override;

private:
    bool _isInIdle = true;
};
