#include "park/Animation/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "park/Animation/CharacterIdleHandler.h"

const int AnimationController::Speed = Animator::StringToHash("Speed");
const int AnimationController::IsHolding = Animator::StringToHash("Holding");

namespace {
constexpr float kRootMotionResetTime = 0.2f;
constexpr float kLayerWeightTime = 0.7f;
}  // namespace

void AnimationController::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    resetRootMotionTimer.propTime.SetValue(kRootMotionResetTime);
    _idleHandler = GetComponent<CharacterIdleHandler>();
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
        if (!_isInIdle) {
            _isInIdle = true;
            if (CharacterIdleHandler* idle = _idleHandler.Get()) idle->IdleComplete();
        }
        animationSpeed = current + (0.0f - current) * Mathf::Clamp01(10.0f * dt);
    } else {
        const float target = Mathf::Clamp01(playerSpeed) * static_cast<float>(maxMovementIndex - 1) + 1.0f;
        animationSpeed = current + (target - current) * Mathf::Clamp01(25.0f * dt);
        _isInIdle = false;
    }
    a->SetFloat(Speed, animationSpeed);
}

void AnimationController::Holding(bool status) {
    if (Animator* a = animator.Get()) a->SetBool(IsHolding, status);
}

void AnimationController::ResetPosRot() {
    transform()->SetLocalRotation(Quaternion::identity());
}

void AnimationController::ResetRootMotion() {
    if (Animator* a = animator.Get()) a->applyRootMotion = false;
    transform()->SetLocalPosition(Vector3::zero());
    transform()->SetLocalRotation(Quaternion::identity());
}

void AnimationController::StopRootMotion() {
    if (Animator* a = animator.Get()) a->applyRootMotion = false;
    transform()->SetLocalPosition(Vector3::zero());
}

bool AnimationController::StartResettingRootMotion() {
    Transform* t = transform();
    if (!resetRootMotionTimer.AnimationStart()) {
        if (Animator* a = animator.Get()) a->applyRootMotion = false;
        _initialPosition = t->localPosition();
        _initialRotation = t->localRotation();
    }
    if (resetRootMotionTimer.Timer()) {
        if (Animator* a = animator.Get()) a->applyRootMotion = false;
        t->SetLocalPosition(Vector3::zero());
        t->SetLocalRotation(Quaternion::identity());
        return true;
    }
    const float f = resetRootMotionTimer.CurrentTimer();
    t->SetLocalPosition(Vector3::Lerp(_initialPosition, Vector3::zero(), f));
    t->SetLocalRotation(Quaternion::Slerp(t->localRotation(), Quaternion::identity(), f));
    return false;
}

void AnimationController::ResetDefaultLayer() {
    if (Animator* a = animator.Get()) a->Play(0, 0, 0.0f);
}

void AnimationController::DoSetLayerWeight(int layerIndex, float val) {
    Animator* a = animator.Get();
    if (!a) return;
    _layerWeight = a->GetLayerWeight(layerIndex);
    Ref<Animator> target = animator;
    Tweens::Value(_layerWeight, val, kLayerWeightTime, [this](float v) { _layerWeight = v; })
        .SetTarget(this)
        .OnComplete([target, layerIndex, val] {
            if (Animator* live = target.Get()) live->SetLayerWeight(layerIndex, val);
        });
}
