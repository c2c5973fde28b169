/*
 * Runs as an Action leaf: Task::Execute calls OnStart, then OnUpdate on each tick, and OnEnd on an
 * answer or abort. _lastTargetPosition and isMoving carry the chase from one update to the next,
 * while the settings are read afresh on each update, so a change on the blackboard takes effect at
 * once.
 */
#include "engine/ai/Follow.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"

void Follow::OnAwake() {
    _agent = GetComponent<NavMeshAgent>();
    if (!_agent) Debug::LogError("Follow on '" + owner()->GetName() + "' has no NavMeshAgent to walk");
}

void Follow::OnStart() {
    isMoving = false;
    // Far enough from the target to send the agent at once; with no target yet, the
    // first target there is.
    _lastTargetPosition = target.value()
                              ? target.value()->transform()->position() + Vector3::one() * (moveDistance.value() + 1.0f)
                              : Vector3(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
}

TaskStatus Follow::OnUpdate() {
    NavMeshAgent* agent = _agent.Get();
    if (!agent) return TaskStatus::Failure;
    GameObject* followed = target.value().Get();
    if (!followed) return returnSuccess ? TaskStatus::Success : TaskStatus::Running;
    agent->speed = speed.value();
    agent->angularSpeed = angularSpeed.value();

    Vector3 at = followed->transform()->position();
    float step = moveDistance.value();
    // The distance is measured from where the agent was last sent, so slow movement adds up: with
    // moveDistance 2, a target walking 0.5 per update causes a new SetDestination on every fourth
    // update, not on each one.
    if ((at - _lastTargetPosition).magnitude() >= step) {
        agent->SetIsStopped(false);
        agent->SetDestination(at);
        _lastTargetPosition = at;
        isMoving = true;
    } else if (isMoving && (at - transform()->position()).magnitude() < step) {
        agent->SetIsStopped(true);
        isMoving = false;
    }
    return returnSuccess ? TaskStatus::Success : TaskStatus::Running;
}

void Follow::OnEnd() {
    if (NavMeshAgent* agent = _agent.Get()) agent->SetIsStopped(true);
}
