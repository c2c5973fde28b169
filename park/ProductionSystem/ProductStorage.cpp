/*
 * Keeps items as a last-in, first-out stack and hands them to the stacks registered by its
 * trigger. Makers ask HasCapacity and GetLatestPositionInfo, then call AddItem; stay calls run
 * PickItem whenever the transfer rule says a pass is due. With OneByOne, _isOccupied is set at a
 * hand-over and cleared when the receiving stack reports completion or the shelf runs empty. The
 * item count also picks the next slot, so adding and taking items moves that slot.
 */
#include "park/ProductionSystem/ProductStorage.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Debugger.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/ProductionSystem/StackHandler.h"
#include "park/ProductionSystem/TransferRule.h"

using AddOns::Debugger;

namespace {
constexpr float kDiscardTime = 0.3f;
}  // namespace

void ProductStorage::Awake() {
    playerSnap.Initialize();
    _stackHandlers.clear();
    CheckMaxAllowed();
    if (itemPositionInfos.empty())
        Debugger::LogError(gameObject()->name + " has no item slots; its items sit at the container's origin");
    // A negative capacity is raised to 0, as the cast would turn it into a huge size.
    productionItems.reserve(static_cast<size_t>(std::max(capacity, 0)));
}

void ProductStorage::Start() {
    if (!overrideIterationTime) iterationTime = ProductionManager::TriggerIterationTime();
}

void ProductStorage::CheckMaxAllowed() {
    // Without the whole capacity the shelf holds nothing: nothing in the game raises it.
    allowedCapacity = maxAllowedCapacity ? capacity : 0;
}

void ProductStorage::SetAllowedCapacity(int value) {
    allowedCapacity = std::min(value, capacity);
}

// Both limits must leave room: with capacity 10, 4 allowed and 4 items stored, 10 - 4 is positive
// but 4 - 4 is not, so the answer is false.
bool ProductStorage::HasCapacity() const {
    const int n = StackedItemCount();
    return capacity - n > 0 && allowedCapacity - n > 0;
}

// With 3 items stored this gives index 3, the fourth slot, so it must be read before AddItem.
// Without slots it gives the default placement.
PositionInfo ProductStorage::GetLatestPositionInfo() const {
    if (itemPositionInfos.empty()) return {};
    const size_t n = productionItems.size();
    return n < itemPositionInfos.size() ? itemPositionInfos[n] : itemPositionInfos.back();
}

// Does not check the capacity; callers that keep to the limit ask HasCapacity first. The callback
// comes after the push, so it sees the new count.
void ProductStorage::AddItem(const ProductionItem& item) {
    productionItems.push_back(item);
    if (onItemAdded) onItemAdded();
}

void ProductStorage::TriggerEnter(GameObject* triggeredObject) {
    _iterationDelayTimer = 0.0f;
    StackHandler* stack = triggeredObject ? triggeredObject->GetComponent<StackHandler>() : nullptr;
    if (stack && std::find(_stackHandlers.begin(), _stackHandlers.end(), stack) == _stackHandlers.end())
        _stackHandlers.emplace_back(stack);
    if (isPlayer) playerSnap.SnapPlayer();
}

void ProductStorage::TriggerStay(GameObject*) {
    if (TransferRule::PassDue(movementCategory, _isOccupied, _iterationDelayTimer, iterationTime)) PickItem();
}

void ProductStorage::TriggerExit(GameObject* triggeredObject) {
    StackHandler* stack = triggeredObject ? triggeredObject->GetComponent<StackHandler>() : nullptr;
    std::erase_if(_stackHandlers, [stack](const Ref<StackHandler>& s) { return !s || s.Get() == stack; });
    playerSnap.snapped = false;
}

// Each stack gets at most one item per pass, and the order flips after every pass: stacks A and B
// are served A, B and then B, A, so neither is always first when items are short.
void ProductStorage::PickItem() {
    isPlayer = false;
    const size_t n = _stackHandlers.size();
    for (size_t k = 0; k < n; ++k) {
        StackHandler* stack = _stackHandlers[_reverse ? n - 1 - k : k].Get();
        if (!stack) continue;
        if (stack->CanPickItem(productionItemType) && !productionItems.empty()) {
            ProductionItem top = productionItems.back();
            productionItems.pop_back();
            if (Transform* t = top.itemObject.Get()) t->SetParent(nullptr, true);
            // Busy before the hand-over: an item that lands at once frees the shelf inside it.
            if (movementCategory == MovementCategory::OneByOne) _isOccupied = true;
            // Holds a Ref instead of a plain pointer, because the storage may be destroyed before
            // the item lands.
            stack->AddItemInStack(top, movementType == MovementType::Bezier, [self = Ref<ProductStorage>(this)] {
                if (ProductStorage* s = self.Get()) s->OnItemAdditionComplete();
            });
        }
        if (productionItems.empty()) _isOccupied = false;
        if (stack->playerType == PlayerType::Player) isPlayer = true;
    }
    _reverse = !_reverse;
}

// The item leaves the list at once, so its slot is free while it still shrinks; it returns to the
// pool when the shrinking ends.
void ProductStorage::RemoveTopItem() {
    if (productionItems.empty()) {
        Debugger::LogError("No top Item Available to Remove");
        return;
    }
    ProductionItem top = productionItems.back();
    productionItems.pop_back();
    if (Transform* t = top.itemObject.Get()) {
        t->SetParent(nullptr, true);
        Tweens::Scale(t, 0.0f, kDiscardTime).OnComplete([top] { ProductionManager::ReturnPoolObject(top); });
    }
}

// Passes the top item to the caller, who then has to place it or return it to the pool. An empty
// shelf gives the empty item.
ProductionItem ProductStorage::GetTopProductionItem() {
    if (productionItems.empty()) {
        Debugger::LogError("No top Item Available to Return");
        return {};
    }
    ProductionItem top = productionItems.back();
    productionItems.pop_back();
    if (Transform* t = top.itemObject.Get()) t->SetParent(nullptr, true);
    return top;
}
