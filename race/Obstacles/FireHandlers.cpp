/*
 * Covers both sides of a fire: FireRoadHandler hurts a human that enters, and WaterfallHandler
 * fades the flames that a FireParticleHandler lists. The water jet tells what it hit by the
 * component on the other collider: an obstacle marker, a set of flames, or anything else, which
 * ends the spraying effects.
 */
#include "race/Obstacles/FireHandlers.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Obstacles/ObstacleRacers.h"
#include "race/Player/VehicleAnimationController.h"
#include "race/Player/VehicleController.h"
#include "race/SO/ObstacleDetection.h"

void FireParticleHandler::Awake() {
    // A list that was already filled is kept. Otherwise inactive children are gathered too.
    if (!fireParticles.empty()) return;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        fireParticles.push_back(ps);
}

void FireRoadHandler::OnTriggerEnter(Collider& other) {
    VehicleController* racer = ObstacleRacers::Above(other);
    if (!racer || racer->currentVehicleType != VehicleType::Human) return;
    racer->isHumanHitTheBalloon = true;
    racer->isVehicleMovingBack = true;
    racer->moveBackForce = kKnockBackForce;
    if (racer->vehicleAnimationController)
        racer->vehicleAnimationController->resumeMovementDuration = kResumeMovementDuration;
    racer->currentObstacle.obstacleType = ObstacleType::FireRoad;
    if (Animator* a = racer->animator()) a->SetBool("isHumanHitWithBalloon", true);
}

void WaterfallHandler::Start() {
    // The jet sits below its vehicle, so the racer is found among the parents; without one,
    // isPlayer is false and no sound plays.
    VehicleController* racer = GetComponentInParent<VehicleController>();
    isPlayer = racer && racer->isPlayer;
}

void WaterfallHandler::ShowClouds(bool on) {
    if (!waterClouds) return;
    waterClouds->gameObject()->SetActive(on);
    // Not restarted while playing, as this is called for each flame.
    if (on && !waterClouds->isPlaying()) waterClouds->Play();
}

void WaterfallHandler::OnTriggerEnter(Collider& other) {
    if (auto* marker = other.GetComponent<ObstacleDetection>()) {
        // Only a fire road's marker is switched off. Other markers are passed over, and clouds and
        // sound stay as they are.
        if (marker->obstacleType == ObstacleType::FireRoad) other.gameObject()->SetActive(false);
        return;
    }
    if (auto* fire = other.GetComponent<FireParticleHandler>()) {
        for (const Ref<ParticleSystem>& flame : fire->fireParticles) {
            if (!flame) continue;
            ShowClouds(ObstacleRacers::CanPlayParticles());
            if (isPlayer) SoundManager::PlaySound(SoundType::FireFighting);
            // The tween outlives this call, so it holds a Ref and skips a flame that is destroyed
            // early. With the default duration, an emission rate of 50 falls to 0 in 0.4 seconds.
            Ref<ParticleSystem> f = flame;
            Tweens::Value(flame->emissionRate(), 0.0f, duration, [f](float rate) {
                if (f) f->SetEmissionRate(rate);
            }).SetTarget(flame.Get());
        }
        return;
    }
    ShowClouds(false);
    if (isPlayer) SoundManager::StopSound(SoundType::FireFighting);
}
