/*
 * Breaks a wall and later restores it, and scatters the pieces. Contacts go to Hit, which swaps
 * the art and sets _isBroken; the level-complete event calls LevelComplete, which undoes this.
 * DestroyEffect runs on its own timeline: Awake collects pieces, Start pushes them, and a delayed
 * SwitchOffColliders clears them away.
 */
#include "race/Obstacles/ObstacleDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/HapticsManager.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/Level/LevelManager.h"
#include "race/Obstacles/ObstacleRacers.h"
#include "race/Player/VehicleController.h"

void ObstacleDestroyer::OnEnable() {
    // The event belongs to the class LevelManager and can outlive this wall, so OnDisable takes
    // the handler off again.
    LevelManager::onLevelComplete.Add(this, &ObstacleDestroyer::LevelComplete);
}

void ObstacleDestroyer::OnDisable() {
    LevelManager::onLevelComplete.Remove(this, &ObstacleDestroyer::LevelComplete);
}

void ObstacleDestroyer::OnCollisionEnter(const Collision& collision) {
    Hit(collision);
}

// A drill may finish deploying while already against the wall, so lasting contact counts as well.
void ObstacleDestroyer::OnCollisionStay(const Collision& collision) {
    Hit(collision);
}

void ObstacleDestroyer::Hit(const Collision& collision) {
    VehicleController* racer = ObstacleRacers::OnTouching(collision);
    if (!racer || _isBroken) return;
    if (racer->currentVehicleType != VehicleType::Drill || !racer->isDrillInitialized) return;
    // Set before the swap, so further contacts do not spawn a second broken copy.
    _isBroken = true;
    if (targetArt) targetArt->SetActive(false);
    if (fracturedArt) Instantiate(fracturedArt, transform()->position(), Quaternion::identity(), transform());
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (racer->isPlayer) {
        SoundManager::PlaySound(soundType);
        HapticsManager::PlayHaptics(HapticsType::Short, kHapticsIntensity);
    }
}

void ObstacleDestroyer::LevelComplete() {
    if (targetArt) targetArt->SetActive(true);
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
    _isBroken = false;
}

DestroyEffect::DestroyEffect() {
    // The name must match the one passed to Invoke in Start.
    RegisterInvokable("SwitchOffColliders", [this] { SwitchOffColliders(); });
}

void DestroyEffect::Awake() {
    if (!fracturedArt.empty()) return;
    for (Rigidbody* piece : gameObject()->GetComponentsInChildren<Rigidbody>(true))
        fracturedArt.push_back(piece);
}

void DestroyEffect::Start() {
    Vector3 centre = transform()->position();
    for (const Ref<Rigidbody>& piece : fracturedArt) {
        if (!piece) continue;
        piece->AddForce(Vector3::forward(), ForceMode::Impulse);
        Vector3 away = piece->transform()->position() * forceDirectionMultiplier - centre;
        // Normalized, so the push has the strength of forceAmountMultiplier, 100 by default,
        // whatever the distance. A vector of nearly zero length has no direction and is skipped.
        if (away.magnitude() > 1e-5f) piece->AddForce(away.normalized() * forceAmountMultiplier, ForceMode::Impulse);
    }
    Invoke("SwitchOffColliders", kColliderTime);
}

void DestroyEffect::SwitchOffColliders() {
    for (const Ref<Rigidbody>& piece : fracturedArt) {
        if (!piece) continue;
        for (Collider* c : piece->gameObject()->GetComponentsInChildren<Collider>())
            c->SetEnabled(false);
        // The delay counts from here: 0.7 seconds after Start the colliders go off, and 1.5
        // seconds later, at about 2.2, the pieces are removed.
        Object::Destroy(piece->gameObject(), kRemoveTime);
    }
}
