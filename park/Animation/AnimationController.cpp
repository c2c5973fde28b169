/*
 * Writes the animator's "Speed" in one of two ways: LerpMovement passes the stick length straight
 * through, ClampMovement eases from the animator's present value towards a target, so it has to be
 * called every frame.
 */
#include "park/Animation/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

const int AnimationController::Speed = Animator::StringToHash("Speed");
const int AnimationController::IsHolding = Animator::StringToHash("Holding");

void AnimationController::Awake() {
    if (!animator) animator = GetComponent<Animator>();
}

void AnimationController::PlayMovement(float playerSpeed, float joystickMagnitude) {
    Animator* a = animator.Get();
    if (!a) return;
    if (movingType == MovingType::LerpMovement) {
        a->SetFloat(Speed, joystickMagnitude);
        return;
    }
    const float dt = Time::deltaTime();
    const float current = a->GetFloat(Speed);
    if (joystickMagnitude < 0.01f) {
        _isInIdle = true;
        animationSpeed = current + (0.0f - current) * Mathf::Clamp01(10.0f * dt);
    } else {
        // With maxMovementIndex 3, a factor of 0.5 gives 0.5 x 2 + 1 = 2.
        const float target = Mathf::Clamp01(playerSpeed) * static_cast<float>(maxMovementIndex - 1) + 1.0f;
        // The clamp prevents overshoot: from a frame time of 0.04 s on, the value lands on the
        // target.
        animationSpeed = current + (target - current) * Mathf::Clamp01(25.0f * dt);
        _isInIdle = false;
    }
    a->SetFloat(Speed, animationSpeed);
}

void AnimationController::Holding(bool status) {
    if (Animator* a = animator.Get()) a->SetBool(IsHolding, status);
}
