#include "race/Camera/CameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "race/Player/VehicleController.h"

Ref<CameraController> CameraController::inst;
bool CameraController::isSetup = false;
bool CameraController::NotStuntObstacle = false;
bool CameraController::stopMovement = false;
bool CameraController::isFinal = false;
bool CameraController::playSlowmotion = false;

namespace {
// The intro runs from the start view to the follow view in 1 / 1.4 s.
constexpr float kIntroRate = 1.4f;
// The normal follow eases its rotation by a fixed share per frame, not per second: the
// factor is rotationSpeed times one frame of a 60 Hz phone.
constexpr float kFixedRotationFrame = 0.016f;
// How far the height may move in one frame while the racer is under gravity: from a racer
// at rest to one falling at 45 units per second per frame of time.
constexpr float kMinHeightStep = 1.1f;
constexpr float kMaxHeightStep = 10.0f;
constexpr float kFallSpeedForMaxStep = 45.0f;
// The forward offset goes to its lower bound only near the fast framing.
constexpr float kFastFraming = 0.95f;

StaticReset resetCameraStatics([] {
    CameraController::inst = nullptr;
    CameraController::isSetup = false;
    CameraController::NotStuntObstacle = false;
    CameraController::stopMovement = false;
    CameraController::isFinal = false;
    CameraController::playSlowmotion = false;
});

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// x is the upper bound and y the lower; a scene that swaps them still gets a range.
float ClampToBounds(float value, Vector2 bounds) {
    return std::clamp(value, std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y));
}
}  // namespace

CameraController::CameraController() {
    RegisterRoutine("Shaking", [this] { return Shaking(); });
}

void CameraController::Awake() {
    inst = this;
    isSetup = true;
    limitsLerVal = 1.0f;
    _NotStuntObstacle = true;
    NotStuntObstacle = true;
}

Quaternion CameraController::Framing(float horizontal, float vertical) const {
    return Quaternion::Euler(horizontal, vertical, 0.0f);
}

void CameraController::Start() {
    // A scene may hand the camera its target only once the race begins; until then the
    // authored placement stands.
    if (!target) return;
    const float t = Mathf::Clamp01(firstTimeLerp);
    Transform* self = transform();
    self->SetRotation(
        Framing(Lerp(startHorizontalAngle, HorizontalMinAngle, t), Lerp(startVerticleAngle, MinSpeedAngle, t)));
    const Vector3 dir = self->forward();
    self->SetPosition(target->position() - dir * Lerp(startDistance, minDistanceToTarget, t) + constantOffset +
                      Vector3::up() * yOffSet);
}

void CameraController::LateUpdate() {
    if (!target || !firstTouch || !isSetup) return;
    const Vector3 targetPosition = target->position();
    const float dt = Time::deltaTime();
    if (isFirstTime) {
        Intro(targetPosition, dt);
        return;
    }
    limitsLerVal += dt;
    if (!canYSmooth)
        NormalFollow(targetPosition, dt);
    else if (!isConvertingToNormalFollow)
        SmoothHeight(targetPosition, dt);
    else
        ReturnToNormalFollow(targetPosition, dt);
}

void CameraController::Intro(Vector3 targetPosition, float dt) {
    Debug::Log("+0");
    firstTimeLerp = Mathf::Clamp01(firstTimeLerp + dt * kIntroRate);
    speedLerpValue = 0.0f;
    const float t = firstTimeLerp;
    Transform* self = transform();
    self->SetRotation(
        Framing(Lerp(startHorizontalAngle, HorizontalMinAngle, t), Lerp(startVerticleAngle, MinSpeedAngle, t)));
    const Vector3 dir = self->forward();
    self->SetPosition(targetPosition - dir * Lerp(startDistance, minDistanceToTarget, t) +
                      Vector3::LerpUnclamped(posOffset, Vector3{}, t) + Vector3::up() * yOffSet);
    if (firstTimeLerp >= 1.0f) isFirstTime = false;
}

void CameraController::NormalFollow(Vector3 targetPosition, float dt) {
    const float s = Mathf::Clamp01(speedLerpValue);
    const Quaternion framing =
        Framing(Lerp(HorizontalMinAngle, HorizontalMaxAngle, s), Lerp(MinSpeedAngle, MaxSpeedAngle, s));
    const float distance = Lerp(minDistanceToTarget, maxDistanceToTarget, s);
    Transform* self = transform();
    self->SetRotation(Quaternion::Slerp(self->rotation(), framing, rotationSpeed * kFixedRotationFrame));
    const Vector3 dir = self->forward();

    const float wanted = targetPosition.y - dir.y * distance + constantOffset.y;
    float height = wanted;
    const VehicleController* player = VehicleController::PlayerController.Get();
    const Rigidbody* body = player ? player->rigidbody.Get() : nullptr;
    if (body && body->useGravity()) {
        const float fall = Mathf::Clamp01(dt * std::fabs(body->velocity().y) / kFallSpeedForMaxStep);
        height = Mathf::MoveTowards(self->position().y, wanted, Lerp(kMinHeightStep, kMaxHeightStep, fall));
    }

    EaseDiffZ(speedLerpValue > kFastFraming ? zMinMax.y : zMinMax.x, dt);
    self->SetPosition(Vector3{targetPosition.x - dir.x * distance + constantOffset.x, height,
                              targetPosition.z - dir.z * distance + constantOffset.z + diffZ} +
                      Vector3::up() * yOffSet);
}

void CameraController::SmoothHeight(Vector3 targetPosition, float dt) {
    const float s = Mathf::Clamp01(speedLerpValue);
    const Quaternion framing =
        Framing(Lerp(HorizontalMinAngle, HorizontalMaxAngle, s), Lerp(MinSpeedAngle, MaxSpeedAngle, s));
    const float distance = Lerp(minDistanceToTarget, maxDistanceToTarget, s);
    diffTimeLerp += dt;
    speedLerpValue = std::max(0.0f, speedLerpValue - dt);
    Transform* self = transform();
    self->SetRotation(Quaternion::Slerp(self->rotation(), framing, rotationSpeed * dt));
    const Vector3 dir = self->forward();
    EaseDiffZ(zMinMax.x, dt);
    // A span of no time is already over (and must not divide by zero).
    const float progress = time > 0.0f ? Mathf::Clamp01(diffTimeLerp / time) : 1.0f;
    self->SetPosition({targetPosition.x - dir.x * distance + constantOffset.x, Lerp(initialPos, distanceY, progress),
                       targetPosition.z - dir.z * distance + constantOffset.z + diffZ});
}

void CameraController::ReturnToNormalFollow(Vector3 targetPosition, float dt) {
    const float s = Mathf::Clamp01(speedLerpValue);
    const Quaternion framing =
        Framing(Lerp(HorizontalMinAngle, HorizontalMaxAngle, s), Lerp(MinSpeedAngle, MaxSpeedAngle, s));
    const float distance = Lerp(minDistanceToTarget, maxDistanceToTarget, s);
    ladderTimeLerp = Mathf::Clamp01(ladderTimeLerp + dt);
    Transform* self = transform();
    self->SetRotation(Quaternion::Slerp(self->rotation(), framing, rotationSpeed * dt));
    const Vector3 dir = self->forward();
    const float height =
        Lerp(self->position().y, targetPosition.y - dir.y * distance + constantOffset.y, ladderTimeLerp);
    self->SetPosition(Vector3{targetPosition.x - dir.x * distance + constantOffset.x, height,
                              targetPosition.z - dir.z * distance + constantOffset.z} +
                      Vector3::up() * yOffSet);
    if (ladderTimeLerp >= 1.0f) {
        isConvertingToNormalFollow = false;
        canYSmooth = false;
        ladderTimeLerp = 0.0f;
        diffZ = 0.0f;
    }
}

void CameraController::EaseDiffZ(float towards, float dt) {
    diffZ = Lerp(diffZ, towards, Mathf::Clamp01(dt * constantChangeSpeed));
    diffZ = ClampToBounds(diffZ, zMinMax);
}

void CameraController::SetDifferenceZ(float value) {
    diffZ = ClampToBounds(value, zMinMax);
}

void CameraController::PlayShake(float delay) {
    StopCoroutine("Shaking");
    yOffSet = 0.0f;
    _shakeDelay = delay;
    StartCoroutine("Shaking");
}

Coroutine CameraController::Shaking() {
    co_await WaitForSeconds(_shakeDelay);
    // Up to the full height, down through the rest to the full depth, and back to rest.
    for (int k = 0; k < 4; ++k) {
        co_yield nullptr;
        yOffSet = shakeIntensity * (0.33f * static_cast<float>(k));
    }
    for (int k = 0; k < 7; ++k) {
        co_yield nullptr;
        yOffSet = Lerp(shakeIntensity, -shakeIntensity, 0.16f * static_cast<float>(k));
    }
    for (int k = 0; k < 4; ++k) {
        co_yield nullptr;
        yOffSet = Lerp(-shakeIntensity, 0.0f, 0.33f * static_cast<float>(k));
    }
}
