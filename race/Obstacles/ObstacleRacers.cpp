/*
 * Helpers shared by the obstacles to find the racer behind a contact and to act on it. OnTouching
 * looks only at the touching object, its collider or its rigid body, while Above also climbs the
 * parents, so it finds a racer from a collider on a child part. The lookups return null when no
 * racer is involved, and callers must check.
 */
#include "race/Obstacles/ObstacleRacers.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "race/Player/VehicleController.h"
#include "race/UI/UIManager.h"

namespace ObstacleRacers {

VehicleController* OnTouching(const Collision& collision) {
    if (collision.gameObject) {
        if (auto* racer = collision.gameObject->GetComponent<VehicleController>()) return racer;
    }
    return collision.collider ? collision.collider->GetComponent<VehicleController>() : nullptr;
}

VehicleController* OnTouching(Collider& other) {
    if (auto* racer = other.GetComponent<VehicleController>()) return racer;
    // A compound body may have its colliders on children, with the racer on the object that holds
    // the rigid body.
    Rigidbody* body = other.attachedRigidbody();
    return body ? body->GetComponent<VehicleController>() : nullptr;
}

VehicleController* Above(const Collision& collision) {
    return collision.collider ? Above(*collision.collider) : nullptr;
}

VehicleController* Above(Collider& other) {
    return other.GetComponentInParent<VehicleController>();
}

bool CanPlayParticles() {
    // With no UIManager instance, particles count as not allowed.
    return UIManager::Instance && UIManager::Instance->canPlayParticles;
}

void PushBackTo(VehicleController& racer, float z, float seconds) {
    // Only z is tweened; x and y are left to whatever else moves the racer.
    Tweens::MoveZ(racer.transform(), z, seconds).SetEase(Ease::Linear);
}

}  // namespace ObstacleRacers
