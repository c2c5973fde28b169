#pragma once
// Puts both of the character's hands on the item it carries: in the animator's
// inverse-kinematics pass, while isHolding, the hand goals take the placements of
// leftHandIk and rightHandIk at full weight.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;
class Transform;

class SetIk : public Behaviour {
public:
    // The last one created: the park character's.
    static Ref<SetIk> PlayerIk;

    // [settings]
    Ref<Animator> anim;
    Ref<Transform> leftHandIk;
    Ref<Transform> rightHandIk;
    // Set by the carried stack while its first item needs both hands.
    bool isHolding = false;

protected:
    void Awake() override;
    void OnAnimatorIK(int layerIndex) override;
};
