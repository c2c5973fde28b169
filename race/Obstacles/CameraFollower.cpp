/*
 * Sends each racer that touches the wall one of two ways: a human starts the Climb coroutine, any
 * other shape goes to PushBack. Climb moves the racer's transform frame by frame, first up to
 * TopY, then over the edge, and checks the shape as it goes. _climbing lists racers with a climb
 * under way, so OnCollisionEnter must add to it before starting the coroutine, and Climb removes
 * the racer at its end. The animator's isClimbingDone flag makes new contacts be ignored while it
 * is set.
 */
#include "race/Obstacles/CameraFollower.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "race/Obstacles/ObstacleRacers.h"
#include "race/Player/VehicleController.h"

namespace {
// The shapes for which Climb leaves gravity off when it ends.
bool FliesOrHovers(VehicleType v) {
    return v == VehicleType::Helicopter || v == VehicleType::Glider || v == VehicleType::HoverBoard ||
           v == VehicleType::Sleigh;
}
}  // namespace

CameraFollower::CameraFollower() {
    // Invoke in Climb finds the method by this string, so both names must match.
    RegisterInvokable("ResetIsClimbingDone", [this] { ResetIsClimbingDone(); });
}

bool CameraFollower::IsClimbing(const VehicleController* racer) const {
    return std::any_of(_climbing.begin(), _climbing.end(),
                       [&](const Ref<VehicleController>& r) { return r.Get() == racer; });
}

// Without a climb height set, the wall's own position marks the top.
float CameraFollower::TopY() const {
    return humanClimbHeight ? humanClimbHeight->position().y : transform()->position().y;
}

void CameraFollower::OnDisable() {
    // An entry that outlived its climb would make IsClimbing turn that racer away for good.
    _climbing.clear();
}

void CameraFollower::OnCollisionEnter(const Collision& collision) {
    VehicleController* racer = ObstacleRacers::OnTouching(collision);
    if (!racer) return;
    vehicleController = racer;
    Animator* a = racer->animator();
    if (a && a->GetBool("isClimbingDone")) return;
    if (racer->currentVehicleType != VehicleType::Human) {
        PushBack(*racer);
        return;
    }
    // One climb at a time per racer, however often its colliders touch the wall.
    if (IsClimbing(racer)) return;
    if (a) {
        a->SetBool("isClimbingDone", false);
        a->SetTrigger("Climb");
    }
    racer->isClimb = false;
    // Climb sets the height itself; gravity would pull against it.
    if (racer->rigidbody) racer->rigidbody->SetUseGravity(false);
    _climbing.push_back(racer);
    StartCoroutine(Climb(racer));
}

void CameraFollower::OnCollisionExit(const Collision& collision) {
    if (!ObstacleRacers::Above(collision) || !vehicleController) return;
    if (Animator* a = vehicleController->animator()) a->SetBool("isClimbingDone", false);
}

void CameraFollower::OnTriggerEnter(Collider& other) {
    StopAndPushBack(ObstacleRacers::OnTouching(other));
}

void CameraFollower::OnTriggerStay(Collider& other) {
    StopAndPushBack(ObstacleRacers::OnTouching(other));
}

void CameraFollower::StopAndPushBack(VehicleController* racer) {
    // Humans are left alone here, since their climb starts from the collision.
    if (!racer || racer->currentVehicleType == VehicleType::Human) return;
    racer->_targetSpeed = 0.0f;
    racer->_currentSpeed = 0.0f;
    racer->_canSnap = false;
    PushBack(*racer);
}

void CameraFollower::PushBack(VehicleController& racer) {
    // A push-back under way is not started again on every frame of contact.
    if (_pushedBack.Get() == &racer && _pushBack.IsActive()) return;
    Transform* to = racer.currentVehicleType == VehicleType::FireTruck ? fireTruckPositionAfterFall.Get()
                                                                       : playerPositionAfterFall.Get();
    // Without a point to return to, the racer is not moved.
    if (!to) return;
    racer.transform()->SetRotation(Quaternion::identity());
    _pushedBack = &racer;
    _pushBack = Tweens::MoveZ(racer.transform(), to->position().z, kPushBackTime).SetEase(Ease::Linear);
}

Coroutine CameraFollower::Climb(Ref<VehicleController> racer) {
    // The racer may be destroyed or change shape during a yield, so the reference is tested before
    // the type. Capturing it by reference works because the parameter lives in the coroutine's own
    // frame.
    auto stillHuman = [&racer] { return racer && racer->currentVehicleType == VehicleType::Human; };
    Vector3 point = racer->transform()->position();
    do {
        point.y += Time::deltaTime() * upSpeed;
        // Height and depth come from point, while x is read afresh, so sideways movement during
        // the climb is kept. At upSpeed 1 and a frame time of 0.02 s the racer rises 0.02 units a
        // frame, or 3 units in 3 seconds.
        racer->transform()->SetPosition({racer->transform()->position().x, point.y, point.z});
        co_yield nullptr;
    } while (stillHuman() && racer->transform()->position().y < TopY());
    if (!racer) co_return;

    const bool human = racer->currentVehicleType == VehicleType::Human;
    // Read once after the first loop: a racer that is no longer human left it by changing shape,
    // so it is stopped and put back.
    if (!human) {
        racer->_targetSpeed = 0.0f;
        racer->_currentSpeed = 0.0f;
        PushBack(*racer);
    } else {
        if (Animator* a = racer->animator()) {
            a->SetBool("isClimbingDone", true);
            a->ResetTrigger("Climb");
        }
        racer->_canSnap = false;
        Invoke("ResetIsClimbingDone", kResetDelay);
        climbed = true;
    }
    // Undoes the switch-off made at the start of the climb. A human that became a glider on the
    // way up, for instance, keeps gravity off.
    if (racer->rigidbody && !FliesOrHovers(racer->currentVehicleType)) racer->rigidbody->SetUseGravity(true);

    // Over the edge: up and forward onto the top. A racer that changed shape is being
    // put back instead.
    while (human && stillHuman()) {
        point.y += Time::deltaTime() * upSpeed;
        // Forward speed is a quarter of the upward speed, so the 1.5 units above the top bring the
        // racer about 0.375 units forward.
        point.z += Time::deltaTime() * upSpeed * 0.25f;
        racer->transform()->SetPosition({racer->transform()->position().x, point.y, point.z});
        co_yield nullptr;
        if (!racer || racer->transform()->position().y >= TopY() + kClimbOver) break;
    }
    // Lets the racer climb again later, and sweeps out entries whose racer was destroyed, such as
    // one left by the early co_return.
    _climbing.erase(std::remove_if(_climbing.begin(), _climbing.end(),
                                   [&](const Ref<VehicleController>& r) { return !r || r.Get() == racer.Get(); }),
                    _climbing.end());
}

void CameraFollower::ResetIsClimbingDone() {
    if (!vehicleController) return;
    if (Animator* a = vehicleController->animator()) a->SetBool("isClimbingDone", false);
}
