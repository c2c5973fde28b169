#include "race/Obstacles/RollerRoadHandler.h"

#include "engine/math/Mathf.h"
#include "race/Obstacles/ObstacleRacers.h"
#include "race/Player/VehicleController.h"

void RollerRoadHandler::Start() {
    totalDistance = kLength;
    if (!_roadRoller) _roadRoller = GetComponentInChildren<SkinnedMeshRenderer>();
}

void RollerRoadHandler::OnCollisionStay(const Collision& collision) {
    VehicleController* racer = ObstacleRacers::Above(collision);
    if (!racer || racer->currentVehicleType != VehicleType::Roller || !endPoint || totalDistance <= 0.0f) return;
    if (shapeBlending < kFollowUntil) {
        // Both ends in world space: the stretch may lie anywhere along the track.
        float left = Vector3::Distance(racer->transform()->position(), endPoint->position());
        shapeBlending = Mathf::Clamp((totalDistance - left) / totalDistance * 100.0f, 0.0f, 100.0f);
        Apply();
        return;
    }
    // One ease at a time: restarted on every frame of contact, it would begin anew each
    // frame and the road would hardly flatten under a roller that stays on it.
    if (_ease.IsActive() || shapeBlending >= 100.0f) return;
    _ease = Tweens::Value(shapeBlending, 100.0f, kEaseTime, [this](float v) {
                shapeBlending = Mathf::Clamp(v, 0.0f, 100.0f);
                Apply();
            }).SetTarget(this);
}

void RollerRoadHandler::Apply() {
    if (_roadRoller) _roadRoller->SetBlendShapeWeight(0, shapeBlending);
}
