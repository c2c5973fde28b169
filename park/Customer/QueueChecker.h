#pragma once
// Beside the follow task in a customer's tree: each time the follow task stops the
// figure after a walk, tells the customer once whether it stands first in its queue, and
// ends the visit when the walk was to an exit.

#include "engine/ai/SharedVariable.h"
#include "engine/ai/Task.h"
#include "engine/core/Ref.h"

class CustomerHandler;
class Follow;

class QueueChecker : public Conditional {
public:
    Follow* followControl = nullptr;  // the tree's follow task
    SharedBool gotFirstInQueue;       // not read

protected:
    void OnAwake() override;
    TaskStatus OnUpdate() override;

private:
    Ref<CustomerHandler> _customerHandler;
    bool _needToCheckQueue = true;
};
