/*
 * Takes items of one product type from the stacks inside its trigger and sends them to a storage.
 * Entering and leaving maintain _stackHandlers, and TriggerStay decides when a pass is due.
 * StartMoveProcess then takes at most one item per stack, registers it with the storage at once
 * and flies it to its slot. In one-by-one mode isOccupied is raised at the start of a move and
 * lowered again by ResetMover, on landing or when the storage is found full.
 */
#include "park/ProductionSystem/StackToStorageMover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/AddOns/Extensions.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/ProductionSystem/StackHandler.h"
#include "park/ProductionSystem/TransferRule.h"

using AddOns::Extensions;

namespace {
constexpr float kFlightHeight = 7.0f;
}  // namespace

void StackToStorageMover::Awake() {
    productMakerType = ProductMakerType::StackToStorage;
    _hasStorage = FindStorage(" Stack Mover has No storage");
    _stackHandlers.clear();
}

void StackToStorageMover::Start() {
    playerSnap.Initialize();
    // An override flag keeps the value set on this mover instead of the shared time.
    if (!overrideIterationTime) iterationTime = ProductionManager::TriggerIterationTime();
    if (!overrideMoveTime) moveTime = ProductionManager::MoveTime();
}

void StackToStorageMover::TriggerEnter(GameObject* triggeredObject) {
    StackHandler* stack = triggeredObject ? triggeredObject->GetComponent<StackHandler>() : nullptr;
    // A stack listed twice would give up two items in one pass.
    if (stack && std::find(_stackHandlers.begin(), _stackHandlers.end(), stack) == _stackHandlers.end())
        _stackHandlers.emplace_back(stack);
    // Any object that enters restarts the delay, even one that carries no stack.
    _iterationDelayTimer = 0.0f;
}

void StackToStorageMover::TriggerStay(GameObject*) {
    ProductStorage* storage = productStorage.Get();
    if (!_hasStorage || !storage) return;
    if (!storage->HasCapacity()) {
        playerSnap.snapped = false;
        ResetMover();
        return;
    }
    if (TransferRule::PassDue(movementCategory, isOccupied, _iterationDelayTimer, iterationTime)) {
        playerSnap.SnapPlayer();
        StartMoveProcess();
    }
}

void StackToStorageMover::TriggerExit(GameObject* triggeredObject) {
    playerSnap.snapped = false;
    StackHandler* stack = triggeredObject ? triggeredObject->GetComponent<StackHandler>() : nullptr;
    // Also sweeps out references whose stack no longer exists. If the leaving object has no stack,
    // those are the only ones removed.
    std::erase_if(_stackHandlers, [stack](const Ref<StackHandler>& s) { return !s || s.Get() == stack; });
}

// Starts a pass without the timing check of TriggerStay; capacity is still checked for each stack
// further down.
void StackToStorageMover::InitiateMoveProcess() {
    playerSnap.SnapPlayer();
    StartMoveProcess();
}

void StackToStorageMover::StartMoveProcess() {
    ProductStorage* storage = productStorage.Get();
    if (!storage) return;
    for (const Ref<StackHandler>& ref : _stackHandlers) {
        // With two free places and three stacks waiting, the third keeps its item.
        StackHandler* stack = ref.Get();
        // Several stacks in one pass must not fill the shelf past its capacity.
        if (!stack || !storage->HasCapacity()) continue;
        ProductionItem item = stack->GetItemFromStack(productionItemType);
        Transform* t = item.itemObject.Get();
        // The stack hands over an empty item when it has none of this type or while something is
        // still flying onto it.
        if (!t) continue;
        if (movementCategory == MovementCategory::OneByOne) isOccupied = true;
        _newItem = item;
        // Read before AddItem changes what the storage holds. The position is local to the
        // container, so the item must also be given its new parent before the move starts.
        const PositionInfo slot = storage->GetLatestPositionInfo();
        t->SetParent(storage->storageContainer.Get(), true);
        t->SetLocalRotation(slot.localRotation);
        storage->AddItem(item);
        // The Ref makes a landing after the mover is gone do nothing.
        auto landed = [self = Ref<StackToStorageMover>(this)] {
            if (StackToStorageMover* m = self.Get()) m->ResetMover();
        };
        switch (movementType) {
            case MovementType::Linear:
                Extensions::LinearMove(t, slot.localPosition, nullptr, moveTime, 0.0f, landed, true, kFlightHeight);
                break;
            case MovementType::Bezier:
                Extensions::BezierMove(t, slot.localPosition, nullptr, moveTime, 0.0f, landed, true, kFlightHeight);
                break;
            case MovementType::LandedBezier:
                Extensions::LandedBezier(t, slot.localPosition, nullptr, moveTime, 0.0f, landed, true, kFlightHeight);
                break;
            default:
                throw ArgumentOutOfRangeException("movementType");
        }
    }
}

void StackToStorageMover::ResetMover() {
    _newItem = {};
    isOccupied = false;
}
