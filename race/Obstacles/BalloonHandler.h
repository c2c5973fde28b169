#pragma once
// A balloon across the track. The walking human bumps into it, is knocked back and pops
// it; a deployed spiked car pops it and drives on; any other shape leaves it alone.

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

class VehicleController;

class BalloonHandler : public Behaviour {
public:
    bool isCollided = false;
    // The pop effect, spawned on the balloon (its audio source is the pop's sound).
    Prefab balloonParticle;
    Ref<Rigidbody> _rigidbody;
    bool isLastBalloon = false;

    static constexpr float kKnockBackForce = 4.0f;
    static constexpr float kResumeMovementDuration = 0.28f;
    static constexpr float kEffectHeight = 1.25f;
    static constexpr float kEffectScale = 3.0f;
    static constexpr int kHapticsIntensity = 35;

protected:
    void Start() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;

private:
    void Hit(VehicleController* racer);
    void Pop(VehicleController& racer);
};
