/*
 * Sets the goals and weights of both hands in each inverse-kinematics pass, from isHolding and the
 * two placements. Awake claims the shared PlayerIk, so the latest figure replaces an earlier one.
 */
#include "park/Animation/SetIk.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"

Ref<SetIk> SetIk::PlayerIk;

namespace {
StaticReset resetSetIk([] { SetIk::PlayerIk.Reset(); });

void Hand(Animator& a, AvatarIKGoal goal, const Transform* target, bool holding) {
    // A hand without a placement gets weight 0 even while holding, which leaves it to the clip. A
    // weight above 0 thus also proves that target is not null below.
    const float w = holding && target ? 1.0f : 0.0f;
    a.SetIKPositionWeight(goal, w);
    a.SetIKRotationWeight(goal, w);
    if (w > 0.0f) {
        a.SetIKPosition(goal, target->position());
        a.SetIKRotation(goal, target->rotation());
    }
}
}  // namespace

void SetIk::Awake() {
    if (!anim) anim = GetComponent<Animator>();
    PlayerIk = this;
}

void SetIk::OnDestroy() {
    // A newer figure keeps the role; the character's own goes with it.
    if (PlayerIk.Get() == this) PlayerIk.Reset();
}

void SetIk::OnAnimatorIK(int) {
    Animator* a = anim.Get();
    if (!a) return;
    Hand(*a, AvatarIKGoal::RightHand, rightHandIk.Get(), isHolding);
    Hand(*a, AvatarIKGoal::LeftHand, leftHandIk.Get(), isHolding);
}
