#pragma once
// The fire road: flames that the fire truck's water jet puts out, and the burning stretch
// that knocks a walking human back.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// The flames: every particle system of the object and its children.
class FireParticleHandler : public Behaviour {
public:
    std::vector<Ref<ParticleSystem>> fireParticles;

protected:
    // Gathers the flames when none were set.
    void Awake() override;
};

// The burning stretch: a walking human that steps in is knocked back.
class FireRoadHandler : public Behaviour {
public:
    static constexpr float kKnockBackForce = 6.0f;
    static constexpr float kResumeMovementDuration = 0.28f;

protected:
    void OnTriggerEnter(Collider& other) override;
};

// The fire truck's water jet, a trigger ahead of the truck.
class WaterfallHandler : public Behaviour {
public:
    // Seconds for a flame to die down.
    float duration = 0.4f;
    Ref<ParticleSystem> waterClouds;
    bool isPlayer = false;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void ShowClouds(bool on);
};
