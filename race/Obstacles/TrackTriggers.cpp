/*
 * Sends racers that touch the catch zone through FallbackResetPlayer and retires those that enter
 * the finish. The finish keeps a list of racers already handled and checks it before it changes
 * anything.
 */
#include "race/Obstacles/TrackTriggers.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "race/Obstacles/ObstacleRacers.h"
#include "race/Player/VehicleController.h"

void FallbackHelper::OnCollisionEnter(const Collision& collision) {
    if (VehicleController* racer = ObstacleRacers::OnTouching(collision)) racer->FallbackResetPlayer();
}

void FallbackHelper::OnCollisionStay(const Collision& collision) {
    if (VehicleController* racer = ObstacleRacers::OnTouching(collision)) racer->FallbackResetPlayer();
}

bool FinishTrigger::HasFinished(const VehicleController* racer) const {
    return std::any_of(_finished.begin(), _finished.end(),
                       [&](const Ref<VehicleController>& r) { return r.Get() == racer; });
}

void FinishTrigger::OnTriggerEnter(Collider& other) {
    VehicleController* racer = ObstacleRacers::Above(other);
    // Each of a racer's colliders enters: the racer finishes once.
    if (!racer || HasFinished(racer)) return;
    _finished.push_back(racer);
    racer->UpdateVehicle(VehicleType::Human);
    // With this false, the racer's FixedUpdate makes the body kinematic and skips sensing and
    // movement, so it stays where it finished.
    racer->isInitialized = false;
    if (racer->worldCanvas) Object::Destroy(racer->worldCanvas.Get());
}
