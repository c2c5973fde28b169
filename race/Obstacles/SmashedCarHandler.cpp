/*
 * Crushes a wrecked car once. The first contact with a monster truck that has finished deploying
 * marks the car as smashed and tweens blend shape 0 to 100; for the player it also starts the
 * crushing sound. When the tween ends on the last car, a delayed call by name stops that sound.
 */
#include "race/Obstacles/SmashedCarHandler.h"

#include "engine/tween/Tween.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Obstacles/ObstacleRacers.h"
#include "race/Player/VehicleController.h"

SmashedCarHandler::SmashedCarHandler() {
    RegisterInvokable("CallSmashCar", [this] { CallSmashCar(); });
}

void SmashedCarHandler::Start() {
    _meshCollider = GetComponent<MeshCollider>();
    _skinnedMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>();
    if (!_smashedCar) _smashedCar = _skinnedMeshRenderer;
}

void SmashedCarHandler::OnCollisionStay(const Collision& collision) {
    VehicleController* racer = ObstacleRacers::Above(collision);
    if (_isSmashed || !racer || racer->currentVehicleType != VehicleType::MonsterTruck ||
        !racer->isMonsterTruckInitialized)
        return;
    // Set before the tween starts: contact is reported again while the truck stays on the car, and
    // each report would start another tween and sound.
    _isSmashed = true;
    bool player = racer->isPlayer;
    if (player) SoundManager::PlaySound(SoundType::SmashCar);
    Tweens::Value(shapeBlending, 100.0f, kCrushTime,
                  [this](float v) {
                      shapeBlending = v;
                      if (_smashedCar) _smashedCar->SetBlendShapeWeight(0, v);
                  })
        .SetTarget(this)
        .OnComplete([this, player] {
            if (_isLast && player) Invoke("CallSmashCar", kSoundTail);
        });
}

void SmashedCarHandler::CallSmashCar() {
    SoundManager::StopSound(SoundType::SmashCar);
}
