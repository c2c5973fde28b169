/*
 * Sends the items of registered stacks flying to one dump point and returns them to the pool on
 * landing. Entering the trigger registers a stack once; each stay call then starts a DumpAllItems
 * routine for the stacks that can drop and have none running, which the stack's _isDroping flag
 * tells. A routine goes on until no item comes or the dump point is gone, and leaving the trigger
 * does not end it. AiDropPoint works apart from this, on the points collected in Start.
 */
#include "park/ProductionSystem/DumpHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/AddOns/Extensions.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/ProductionSystem/StackHandler.h"

using AddOns::Extensions;

namespace {
constexpr float kFlightHeight = 7.0f;
constexpr float kDumpInterval = 0.01f;
}  // namespace

void DumpHandler::Start() {
    if (!overrideMoveTime) moveTime = ProductionManager::MoveTime();
    playerSnap.Initialize();
    _stackHandlers.clear();
    _aiDropPoints.clear();
    if (Transform* c = aiDropPointContainer.Get())
        for (Transform* child : c->children())
            _aiDropPoints.emplace_back(child);
}

// Goes round the points: with three of them the calls give 0, 1, 2, then 0 again. Null when the
// container had no children.
Transform* DumpHandler::AiDropPoint() {
    if (_aiDropPoints.empty()) return nullptr;
    if (_aiDropPointIndex >= _aiDropPoints.size()) _aiDropPointIndex = 0;
    Transform* p = _aiDropPoints[_aiDropPointIndex].Get();
    _aiDropPointIndex = static_cast<uint8_t>((_aiDropPointIndex + 1) % _aiDropPoints.size());
    return p;
}

void DumpHandler::TriggerEnter(GameObject* triggeredObject) {
    StackHandler* stack = triggeredObject ? triggeredObject->GetComponent<StackHandler>() : nullptr;
    if (stack && std::find(_stackHandlers.begin(), _stackHandlers.end(), stack) == _stackHandlers.end())
        _stackHandlers.emplace_back(stack);
}

void DumpHandler::TriggerStay(GameObject*) {
    playerSnap.SnapPlayer();
    DumpItems();
}

void DumpHandler::DumpItems() {
    for (const Ref<StackHandler>& ref : _stackHandlers) {
        StackHandler* stack = ref.Get();
        if (stack && stack->CanDropItem() && !stack->_isDroping) StartCoroutine(DumpAllItems(ref));
    }
}

void DumpHandler::TriggerExit(GameObject* triggeredObject) {
    StackHandler* stack = triggeredObject ? triggeredObject->GetComponent<StackHandler>() : nullptr;
    // Drops references to destroyed stacks along with the one that leaves.
    std::erase_if(_stackHandlers, [stack](const Ref<StackHandler>& s) { return !s || s.Get() == stack; });
    playerSnap.ResetSnap();
}

Coroutine DumpHandler::DumpAllItems(Ref<StackHandler> stack) {
    if (!stack) co_return;
    // Set before the first yield, so that stay calls made while the routine waits do not start a
    // second one on this stack.
    stack->_isDroping = true;
    co_yield nullptr;
    for (;;) {
        StackHandler* s = stack.Get();
        if (!s) co_return;
        Transform* point = dumpPoint.Get();
        ProductionItem item = point && s->CanDropItem() ? s->DumpItem() : ProductionItem{};
        Transform* t = item.itemObject.Get();
        // Clearing the flag lets a later stay call start a new routine once the stack has items
        // again.
        if (!t) {
            s->_isDroping = false;
            co_return;
        }
        // Keeps its own copy of the item, since the loop takes the next one while this one may
        // still be flying.
        auto landed = [item] { ProductionManager::ReturnPoolObject(item); };
        switch (movementType) {
            case MovementType::Linear:
                Extensions::LinearMove(t, point->position(), point, moveTime, 0.0f, landed, false, kFlightHeight);
                break;
            case MovementType::Bezier:
                Extensions::BezierMove(t, point->position(), point, moveTime, 0.0f, landed, false, kFlightHeight);
                break;
            case MovementType::LandedBezier:
                Extensions::LandedBezier(t, point->position(), point, moveTime, 0.0f, landed, false, kFlightHeight);
                break;
            default:
                throw ArgumentOutOfRangeException("movementType");
        }
        co_await WaitForSeconds(kDumpInterval);
    }
}
