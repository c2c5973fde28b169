#include "park/Animation/SetIk.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

Ref<SetIk> SetIk::PlayerIk;

namespace {
StaticReset resetPlayerIk([] { SetIk::PlayerIk.Reset(); });

void Reach(Animator& a, AvatarIKGoal goal, Transform* to, float weight) {
    a.SetIKPositionWeight(goal, weight);
    a.SetIKRotationWeight(goal, weight);
    if (weight <= 0.0f || !to) return;
    a.SetIKPosition(goal, to->position());
    a.SetIKRotation(goal, to->rotation());
}
}  // namespace

void SetIk::Awake() {
    PlayerIk = this;
    if (!anim) anim = GetComponent<Animator>();
}

void SetIk::OnAnimatorIK(int) {
    Animator* a = anim.Get();
    if (!a) return;
    const float weight = isHolding ? 1.0f : 0.0f;
    Reach(*a, AvatarIKGoal::RightHand, rightHandIk.Get(), weight);
    Reach(*a, AvatarIKGoal::LeftHand, leftHandIk.Get(), weight);
}
