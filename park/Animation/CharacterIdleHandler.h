#pragma once
// Picks one of the figure's idle variants for its animator ("IdleIndex") each time the
// figure comes to a stand.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;

class CharacterIdleHandler : public Behaviour {
public:
    // [settings] the number of idle variants the animator has.
    uint8_t maximumIdleAnims = 0;

    // "IdleIndex" := a random variant 0 .. maximumIdleAnims - 1; nothing without variants.
    void IdleComplete();

protected:
    void Awake() override;

private:
    Ref<Animator> _animator;
};
