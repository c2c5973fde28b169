/*
 * Hands out standing points in line order and shifts the line when its head leaves. InitialPoint
 * and MoveQueue keep _availablePoints in step with the isAvailable flags, so MoveQueue must run
 * once per departure of a customer holding the head.
 */
#include "park/Gameplay/QueueSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/AddOns/Debugger.h"

void QueueSystem::Awake() {
    _queuePoints.clear();
    for (Transform* child : transform()->children())
        _queuePoints.push_back({Ref<Transform>(child), true});
    _availablePoints = static_cast<int>(_queuePoints.size());
    if (_queuePoints.empty()) AddOns::Debugger::LogError(gameObject()->name + " has no queue points");
}

Transform* QueueSystem::InitialPoint() {
    for (QueuePoint& q : _queuePoints)
        if (q.isAvailable) {
            q.isAvailable = false;
            --_availablePoints;
            return q.point.Get();
        }
    AddOns::Debugger::LogError("CRITICAL: No Point is available in queue");
    return transform();
}

void QueueSystem::MoveQueue() {
    if (_queuePoints.empty()) return;
    Transform* last = _queuePoints.back().point.Get();
    const Vector3 tail = last ? last->position() : transform()->position();
    // Runs from the back so that each point reads the place ahead before that one moves. With A,
    // B, C at 0, 1, 2, C goes to 1 and B to 0; A then takes the saved tail 2, and the list becomes
    // B, C, A.
    for (size_t i = _queuePoints.size() - 1; i >= 1; --i) {
        Transform* p = _queuePoints[i].point.Get();
        const Transform* ahead = _queuePoints[i - 1].point.Get();
        if (p && ahead) p->SetPosition(ahead->position());
    }
    if (Transform* head = _queuePoints.front().point.Get()) head->SetPosition(tail);
    QueuePoint head = _queuePoints.front();
    _queuePoints.erase(_queuePoints.begin());
    head.isAvailable = true;
    _queuePoints.push_back(head);
    ++_availablePoints;
}

bool QueueSystem::CheckFirstInQueue(const Transform* point) const {
    return !_queuePoints.empty() && point && _queuePoints.front().point.Get() == point;
}
