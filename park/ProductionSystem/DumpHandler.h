#pragma once
// Empties every stack standing in its trigger into its dump point, one item every 0.01
// seconds; dumped items fly there and go back to the pool.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/AddOns/MovementType.h"
#include "park/ProductionSystem/PlayerSnap.h"
#include "park/Triggers/ITriggerAble.h"

class StackHandler;
class Transform;

class DumpHandler : public Behaviour, public ITriggerAble {
public:
    // [settings]
    MovementType movementType = MovementType::Bezier;
    bool overrideMoveTime = false;
    float moveTime = 0.3f;  // the manager's unless overridden
    PlayerSnap playerSnap;
    Ref<Transform> dumpPoint;
    Ref<Transform> aiDropPointContainer;

    // The drop points in turn.
    Transform* AiDropPoint();
    // One emptying routine for the stack.
    Coroutine DumpAllItems(Ref<StackHandler> stack);
    void DumpItems();

    void TriggerEnter(GameObject* triggeredObject) override;
    void TriggerStay(GameObject* triggeredObject) override;
    void TriggerExit(GameObject* triggeredObject) override;

protected:
    void Start() override;

private:
    std::vector<Ref<StackHandler>> _stackHandlers;
    std::vector<Ref<Transform>> _aiDropPoints;
    uint8_t _aiDropPointIndex = 0;
};
