/*
 * Drives the speed and idle parameters of a figure carried by a spline follower. PlayIdleAnimation
 * stands the figure still and starts IdleThenWalk, which waits 3 to 10 seconds before restoring
 * the walk; separately, Update forces the walking speed while the follower runs backwards.
 */
#include "park/Animation/WanderAIHelper.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/random/Random.h"
#include "engine/spline/SplineFollower.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Animation/AnimationController.h"

namespace {
const int kIdleIndex = Animator::StringToHash("IdleIndex");
// The animator's walking idle index, after the three standing ones.
constexpr float kWalkingIdle = 3.0f;
}  // namespace

void WanderAIHelper::Start() {
    if (!animator) animator = GetComponent<Animator>();
}

void WanderAIHelper::PlayIdleAnimation() {
    Animator* a = animator.Get();
    if (!a) return;
    a->SetFloat(AnimationController::Speed, 0.0f);
    a->SetFloat(kIdleIndex, static_cast<float>(Random::Range(0, 3)));
    StartCoroutine(IdleThenWalk(Random::Range(3.0f, 10.0f)));
}

Coroutine WanderAIHelper::IdleThenWalk(float seconds) {
    co_await WaitForSeconds(seconds);
    // The animator is looked up again because it may have gone during the wait.
    if (Animator* a = animator.Get()) {
        a->SetFloat(kIdleIndex, kWalkingIdle);
        a->SetFloat(AnimationController::Speed, 1.0f);
    }
    if (SplineFollower* f = splineFollower.Get()) f->wrapMode = SplineFollower::Wrap::PingPong;
}

void WanderAIHelper::Update() {
    Animator* a = animator.Get();
    SplineFollower* f = splineFollower.Get();
    // Only a negative followSpeed gets past here, so an idle pause's Speed of 0 lasts while the
    // follower stands or moves forwards.
    if (!a || !f || f->followSpeed >= 0.0f) return;
    if (const float speed = a->GetFloat(AnimationController::Speed); speed != 1.0f) {
        AddOns::Debugger::LogInfo(text::Format("Speed value {0}", speed));
        a->SetFloat(AnimationController::Speed, 1.0f);
    }
}
