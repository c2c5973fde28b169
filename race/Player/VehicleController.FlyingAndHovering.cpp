// The four shapes that do not drive along the ground: the helicopter flies, the glider
// glides down and is boosted, the hover board and the sleigh hover at a height that
// follows the ground. Gravity is off for all four; they move only along world y and z.

#include "race/Player/VehicleController.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"

namespace {
// A layer of ground over which the hover shapes stay low.
constexpr int kLowHoverLayer = 7;
}  // namespace

// Steers by three casts: ahead for obstacles, down for the ground, and ahead again with
// helicopterLayerMask, whose hit overrides the other two. With no hit at all the helicopter
// cruises at its present height.
void VehicleController::HelicopterMovement() {
    SphereCastPoint* point = CurrentSphereCastPoint();
    if (!point) return;
    Vector3 origin = point->transform()->position();
    const float radius = currentVehicleStats.sphereCastRadius;
    RaycastHit hit;
    float forward = 1.0f, climb = 0.0f;
    _forwardcheck = Physics::SphereCast(origin, radius, Vector3::forward(), hit, 15.0f, frontLayerMask.value);
    float pitch = _heliTransform ? _heliTransform->localEulerAngles().x : 0.0f;
    // The cast ends at 15 units, so a hit allows at most (15 - 3) / 20 = 0.6 of the speed, and
    // 0.35 at 10 units.
    if (_forwardcheck) {
        // Standing still 3 units before an obstacle, full speed from 23 units, climbing.
        forward = Mathf::Clamp01((hit.distance - 3.0f) / 20.0f);
        climb = 1.0f;
        if (pitch != 0.0f && !isRotationChanging && _heliTransform)
            StartCoroutine(TiltHelicopter(_heliTransform.Get(), Vector3::zero()));
    } else {
        // Nose down for cruising.
        if (pitch < 15.0f && !isRotationChanging && _heliTransform)
            StartCoroutine(TiltHelicopter(_heliTransform.Get(), {15.0f, 0.0f, 0.0f}));
    }
    RaycastHit ground;
    _downCheck =
        downRayCast && Physics::Raycast(downRayCast->position(), Vector3::down(), ground, 15.0f, groundLayerMask.value);
    // Nearby ground adds half a climb: 0.5 in open flight, 1.5 before an obstacle.
    if (_downCheck) climb += 0.5f;
    RaycastHit tall;
    if (Physics::SphereCast(origin, radius, Vector3::forward(), tall, 15.0f, helicopterLayerMask.value)) {
        climb = 1.0f;
        forward = 1.0f;
    }
    MoveBody(climb * currentVehicleStats.upwardSpeed, forward * _currentSpeed);
}

Coroutine VehicleController::TiltHelicopter(Transform* rig, Vector3 targetEuler) {
    // Keeps a second tilt from starting while this one turns the rig; HelicopterMovement tests it
    // before each start.
    isRotationChanging = true;
    // The rig may be destroyed between steps. The loop then breaks and the flag is still cleared.
    Ref<Transform> keep = rig;
    Quaternion start = Quaternion::Euler(rig->localRotation().eulerAngles());
    Quaternion target = Quaternion::Euler(targetEuler);
    _heliRotationTimer = 0.5f;
    _stopHeliRotationT = 0.0f;
    while (_stopHeliRotationT < 1.0f) {
        _stopHeliRotationT += Time::deltaTime() / _heliRotationTimer;
        if (!keep) break;
        // The last step writes the target itself, with no remainder from the blend, as
        // HelicopterMovement compares the pitch with exactly 0.
        keep->SetLocalRotation(_stopHeliRotationT >= 1.0f ? target
                                                          : Quaternion::Slerp(start, target, _stopHeliRotationT));
        co_yield nullptr;
    }
    isRotationChanging = false;
}

void VehicleController::GliderMovement() {
    SphereCastPoint* point = CurrentSphereCastPoint();
    if (!point || !rigidbody) return;
    Vector3 origin = point->transform()->position();
    RaycastHit hit;
    float forward = 1.0f;
    _forwardcheck = Physics::SphereCast(origin, currentVehicleStats.sphereCastRadius, Vector3::forward(), hit, 10.0f,
                                        frontLayerMask.value);
    if (_forwardcheck) {
        rigidbody->SetVelocity(Vector3::zero());
        // Zero up to 3 units away, then 0.125 more per unit: 0.5 at 7 units, 0.875 at the cast's
        // full 10.
        forward = Mathf::Clamp01(Mathf::Min(hit.distance - 3.0f, 100.0f) * 0.125f);
    }
    RaycastHit ground;
    // Looks 2.7 units ahead, so ground is noticed before the glider is over it.
    Vector3 below = (downRayCast ? downRayCast->position() : transform()->position()) + Vector3::forward() * 2.7f;
    _downCheck = Physics::Raycast(below, Vector3::down(), ground, 6.0f, groundLayerMask.value);
    float vertical;
    if (_downCheck) {
        rigidbody->SetVelocity(Vector3::zero());
        // Ground within 5 units lifts the glider by 1 unit per second unless an obstacle is ahead;
        // between 5 and 6 units it keeps its height.
        vertical = ground.distance > 5.0f ? 0.0f : (!_forwardcheck ? 1.0f : 0.0f);
    } else {
        // Free fall: sink at the upward speed and take the boost while slower than it.
        vertical = -currentVehicleStats.upwardSpeed;
        if (_currentSpeed < currentVehicleStats.gliderSpeedBoost) _currentSpeed += currentVehicleStats.gliderSpeedBoost;
    }
    if (!_forwardcheck && !_downCheck) HideTutorialHands();
    MoveBody(vertical, forward * _currentSpeed);
}

void VehicleController::HoverBoardMovement() {
    HoverMovement(15.0f, 13.0f, 2.5f, 1.5f, 4.0f);
}

void VehicleController::SleighMovement() {
    HoverMovement(30.0f, 20.0f, 3.5f, 2.0f, 6.0f);
}

// An obstacle ahead decides first, then the height over the ground; with neither, the shape sinks.
void VehicleController::HoverMovement(float castLength, float span, float aheadOffset, float behindOffset,
                                      float tooLow) {
    SphereCastPoint* point = CurrentSphereCastPoint();
    if (!point) return;
    const float dt = Time::deltaTime();
    // Ground counts as an obstacle too, so rising ground ahead slows and lifts the shape.
    const int mask = frontLayerMask.value | groundLayerMask.value;
    Vector3 origin = point->transform()->position();
    RaycastHit hit;
    _forwardcheck =
        Physics::SphereCast(origin, currentVehicleStats.sphereCastRadius, Vector3::forward(), hit, castLength, mask);
    if (_forwardcheck) spherePoint = origin + Vector3::forward() * hit.distance;

    Vector3 base = downRayCast ? downRayCast->position() : transform()->position();
    RaycastHit ground;
    _downCheck = Physics::Raycast(base + Vector3::forward() * aheadOffset, Vector3::down(), ground, 15.0f, mask);
    // Second try behind the racer, so ground just left still carries it over an edge.
    if (!_downCheck)
        _downCheck = Physics::Raycast(base + Vector3::back() * behindOffset, Vector3::down(), ground, 15.0f, mask);

    float forward = 1.0f, climb;
    if (_forwardcheck) {
        // Slows down and rises before an obstacle.
        float r = Mathf::Clamp01((hit.distance - 2.0f) / span);
        forward = r;
        // Climb grows as speed falls. For the hover board, a hit at 8.5 units gives r = 6.5 / 13 =
        // 0.5: half speed and a climb of 1.
        climb = 2.0f - 2.0f * r;
    } else if (_downCheck) {
        float h = ground.distance;
        float bandTop = ground.collider->gameObject()->layer() == kLowHoverLayer ? 6.5f : 15.0f;
        // These factors contain dt and MoveBody applies it again, so corrections are gentle: with
        // a 0.02 s step, 0.2 of upwardSpeed up or 0.6 down.
        if (h < tooLow)
            climb = Mathf::Clamp01(10.0f * dt);
        else if (h > tooLow && h < bandTop)
            climb = 0.0f;
        else
            climb = -Mathf::Clamp01(30.0f * dt);
    } else {
        climb = -2.0f;
    }
    MoveBody(climb * currentVehicleStats.upwardSpeed, forward * _currentSpeed);
}
