#pragma once
// Animates a figure that rides a spline follower: an idle pause when the scene calls for
// it, then on its way back (ping-pong) walking again; walking whenever it rides backwards.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

class Animator;
class SplineFollower;

class WanderAIHelper : public Behaviour {
public:
    // [settings]
    Ref<Animator> animator;
    Ref<SplineFollower> splineFollower;

    // Bound to the scene (a spline trigger).
    void PlayIdleAnimation();

protected:
    void Start() override;
    void Update() override;

private:
    Coroutine IdleThenWalk(float seconds);
};
