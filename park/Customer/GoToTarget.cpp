/*
 * Turns the follow task's moving flag into walk animation and snapping, and keeps returning
 * Running. While the figure moves, the snapper is reset on each update; after it stops, one update
 * records the snap and the later ones advance it until it reports snapped.
 */
#include "park/Customer/GoToTarget.h"

#include "engine/ai/Follow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "park/Animation/AnimationController.h"

namespace {
Transform* TargetOf(const Follow* follow) {
    GameObject* target = follow ? follow->target.value().Get() : nullptr;
    return target ? target->transform() : nullptr;
}
}  // namespace

void GoToTarget::OnAwake() {
    snapper.mover = transform();
    snapper.aiPath = GetComponent<NavMeshAgent>();
    _animationController = GetComponentInChildren<AnimationController>();
}

void GoToTarget::OnStart() {
    // Starts as reached, so a figure that has not walked yet is not snapped; the first moving
    // update clears it.
    _hasReached = true;
    snapper.Reset();
    if (followControl) followControl->returnSuccess = false;
}

TaskStatus GoToTarget::OnUpdate() {
    if (!followControl) return TaskStatus::Running;
    AnimationController* anim = _animationController.Get();
    const float speed = followControl->speed.value();
    if (followControl->isMoving) {
        _hasReached = false;
        snapper.Reset();
        if (anim) anim->PlayMovement(speed, 1.0f);
    } else if (!_hasReached) {
        if (snapper.isSnapping) {
            if (anim) anim->PlayMovement(speed, 0.0f);
            if (!snapper.snapped) snapper.DoSnap();
        } else {
            // The target is read only here, once per stop, so the glide itself begins on the next
            // update.
            snapper.SetSnap(TargetOf(followControl));
        }
    }
    return TaskStatus::Running;
}
