/*
 * Decides by a racer's current shape whether a touch pops the balloon, and what the pop does to
 * both. Enter and stay contacts both lead to Hit, which sets up the knock-back for a human and
 * calls Pop. Pop shows the effect, takes the balloon out of play and sets isCollided, which makes
 * Hit ignore later contacts.
 */
#include "race/Obstacles/BalloonHandler.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "foundation/HapticsManager.h"
#include "race/Obstacles/ObstacleRacers.h"
#include "race/Player/VehicleAnimationController.h"
#include "race/Player/VehicleController.h"
#include "race/UI/UIManager.h"

void BalloonHandler::Start() {
    _rigidbody = GetComponent<Rigidbody>();
}

void BalloonHandler::OnCollisionEnter(const Collision& collision) {
    Hit(ObstacleRacers::Above(collision));
}

// Contact is tested again while it lasts, because a racer may become the spiked car, or finish
// deploying it, when it is already touching.
void BalloonHandler::OnCollisionStay(const Collision& collision) {
    Hit(ObstacleRacers::Above(collision));
}

void BalloonHandler::Hit(VehicleController* racer) {
    if (!racer || isCollided) return;
    if (racer->currentVehicleType == VehicleType::Human) {
        racer->isHumanHitTheBalloon = true;
        racer->isVehicleMovingBack = true;
        racer->moveBackForce = kKnockBackForce;
        if (racer->vehicleAnimationController)
            racer->vehicleAnimationController->resumeMovementDuration = kResumeMovementDuration;
        if (Animator* a = racer->animator()) a->SetBool("isHumanHitWithBalloon", true);
        Pop(*racer);
    } else if (racer->currentVehicleType == VehicleType::SpikesCar && racer->isSpikeyCarInitialized) {
        Pop(*racer);
    }
}

void BalloonHandler::Pop(VehicleController& racer) {
    if (Rigidbody* rb = _rigidbody.Get() ? _rigidbody.Get() : GetComponent<Rigidbody>()) rb->SetIsKinematic(false);
    if (balloonParticle && ObstacleRacers::CanPlayParticles()) {
        if (GameObject* effect = Instantiate(balloonParticle, transform())) {
            effect->transform()->SetLocalPosition({0.0f, kEffectHeight, 0.0f});
            effect->transform()->SetLocalScale(Vector3::one() * kEffectScale);
            // Only the player's pop follows the sound setting; for other racers the effect's audio
            // source stays as the prefab has it.
            if (racer.isPlayer) {
                if (auto* sound = effect->GetComponentInChildren<AudioSource>(true))
                    sound->SetEnabled(UIManager::SoundAllowed);
            }
        }
    }
    // Only the collider and the renderer go off. The object itself stays active, since the effect
    // is its child and would be hidden with it.
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (auto* art = GetComponent<MeshRenderer>()) art->SetEnabled(false);
    isCollided = true;
    if (racer.isPlayer) HapticsManager::PlayHaptics(HapticsType::Short, kHapticsIntensity);
}
