#pragma once
// Both hands of the park character on the carried item: in the animator's inverse-
// kinematics pass the hand goals take the two hand placements while isHolding is set.
// The one made last is PlayerIk (the character's); it lets go of that role when it is
// destroyed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;
class Transform;

class SetIk : public Behaviour {
public:
    static Ref<SetIk> PlayerIk;

    Ref<Animator> anim;
    Ref<Transform> leftHandIk;
    Ref<Transform> rightHandIk;
    // Set by the carried stack while its first item needs both hands.
    bool isHolding = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnAnimatorIK(int layerIndex) override;
};
