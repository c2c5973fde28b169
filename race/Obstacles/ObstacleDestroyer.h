#pragma once
// A wall that a deployed drill breaks through: the intact art gives way to a broken copy
// whose pieces fly apart, and the wall stops blocking. It breaks once per level; when the
// level is complete it stands again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/SoundEffects/SoundType.h"

class ObstacleDestroyer : public Behaviour {
public:
    Ref<GameObject> targetArt;
    // The broken wall; carries a DestroyEffect.
    Prefab fracturedArt;
    SoundType soundType = SoundType::RockBreak;

    static constexpr int kHapticsIntensity = 35;

    bool isBroken() const { return _isBroken; }
    void LevelComplete();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void Hit(const Collision& collision);
    bool _isBroken = false;
};

// The pieces of a broken wall: pushed forward and away from the middle, then their
// colliders go off and they are removed.
class DestroyEffect : public Behaviour {
public:
    std::vector<Ref<Rigidbody>> fracturedArt;
    float forceDirectionMultiplier = 3.0f;
    float forceAmountMultiplier = 100.0f;

    static constexpr float kColliderTime = 0.7f;
    static constexpr float kRemoveTime = 1.5f;

    DestroyEffect();

protected:
    // Takes the rigid bodies of the children when no pieces were set.
    void Awake() override;
    void Start() override;

private:
    void SwitchOffColliders();
};
