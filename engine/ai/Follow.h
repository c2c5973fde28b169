#pragma once
// Walks the object's NavMeshAgent after a target object. Each update, once the target
// has moved at least moveDistance from where the agent was last sent, the agent is sent
// to the target's position and isMoving becomes true; otherwise, while isMoving is true
// and the object is closer to the target than moveDistance, the agent is stopped and
// isMoving becomes false. The task starts as if the target had just moved (so the agent
// is sent at once), answers success while returnSuccess is set and runs otherwise, and
// stops the agent when it ends. With no target it waits, running; without an agent on
// its object it fails.

#include "engine/ai/SharedVariable.h"
#include "engine/ai/Task.h"
#include "engine/core/Ref.h"

class NavMeshAgent;

class Follow : public Action {
public:
    SharedGameObject target;
    SharedFloat moveDistance{2.0f};
    // Handed to the agent at each update.
    SharedFloat speed{3.5f};
    SharedFloat angularSpeed{120.0f};

    bool isMoving = false;
    bool returnSuccess = false;

protected:
    void OnAwake() override;
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    Ref<NavMeshAgent> _agent;
    Vector3 _lastTargetPosition;
};
