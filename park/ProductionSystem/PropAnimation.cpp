/*
 * Switches a set of prop animators on and off together through two parameter ids hashed once and
 * shared by all props.
 */
#include "park/ProductionSystem/PropAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"

const int PropAnimationData::_propTrigger = Animator::StringToHash("PropTrigger");
const int PropAnimationData::_speed = Animator::StringToHash("Speed");

void PropAnimation::PlayPropAnimation(float speed) {
    for (PropAnimationData& p : prop) {
        Animator* a = p._prop.Get();
        // An unassigned prop is skipped and the others still play.
        if (!a) continue;
        a->SetFloat(PropAnimationData::_speed, speed);
        a->SetBool(PropAnimationData::_propTrigger, true);
        a->gameObject()->SetActive(true);
    }
}

void PropAnimation::StopPropAnimation() {
    for (PropAnimationData& p : prop) {
        Animator* a = p._prop.Get();
        if (!a) continue;
        a->SetBool(PropAnimationData::_propTrigger, false);
        // Props flagged _stayActive remain shown once stopped; the rest are hidden.
        a->gameObject()->SetActive(p._stayActive);
    }
}
