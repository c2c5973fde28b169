/*
 * Watches the follow task and acts once per stop: movement arms a flag, and the first update at
 * rest uses it up. It keeps returning Running, so the outcome reaches the customer through its own
 * methods.
 */
#include "park/Customer/QueueChecker.h"

#include "engine/ai/Follow.h"
#include "engine/core/GameObject.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Gameplay/QueueSystem.h"

namespace {
Transform* TargetOf(const Follow* follow) {
    GameObject* target = follow ? follow->target.value().Get() : nullptr;
    return target ? target->transform() : nullptr;
}
}  // namespace

void QueueChecker::OnAwake() {
    _customerHandler = GetComponent<CustomerHandler>();
    // Armed from the start, so a customer that is already at rest gets one check without walking
    // first.
    _needToCheckQueue = true;
}

TaskStatus QueueChecker::OnUpdate() {
    if (!followControl) return TaskStatus::Running;
    if (followControl->isMoving) {
        _needToCheckQueue = true;
    } else if (_needToCheckQueue) {
        _needToCheckQueue = false;
        if (CustomerHandler* c = _customerHandler.Get()) {
            const QueueSystem* queue = c->currentQueueSystem.Get();
            if (queue && queue->CheckFirstInQueue(TargetOf(followControl))) c->FirstInQueue();
            if (c->customerActivityType == CustomerActivityType::GoingToExit) c->VisitCompleted();
        }
    }
    return TaskStatus::Running;
}
