/*
 * Draws a whole number and writes it to the animator as a float, once in Awake and again on each
 * IdleComplete call. The draw excludes its upper bound.
 */
#include "park/Animation/CharacterIdleHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"

namespace {
const int kIdleIndex = Animator::StringToHash("IdleIndex");
}  // namespace

void CharacterIdleHandler::Awake() {
    _animator = GetComponent<Animator>();
    IdleComplete();
}

void CharacterIdleHandler::IdleComplete() {
    if (maximumIdleAnims == 0) return;
    if (Animator* a = _animator.Get())
        a->SetFloat(kIdleIndex, static_cast<float>(Random::Range(0, static_cast<int>(maximumIdleAnims))));
}
