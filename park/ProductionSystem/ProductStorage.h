#pragma once
// A shelf of product items with a capacity and a slot per item. Stacks standing in its
// trigger take items from it by its hand-over rule, one per stack and pass, the stacks
// served first in turn: the character through its trigger relay, customers at a shop
// through the same three calls, every 0.2 seconds.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/AddOns/MovementType.h"
#include "park/ProductionSystem/PlayerSnap.h"
#include "park/ProductionSystem/PositionInfo.h"
#include "park/ProductionSystem/ProductionItem.h"
#include "park/Triggers/ITriggerAble.h"

class StackHandler;
class Transform;

class ProductStorage : public Behaviour, public ITriggerAble {
public:
    // [settings]
    ProductionItemType productionItemType = ProductionItemType::Package;
    MovementCategory movementCategory = MovementCategory::TimerBased;
    // Bezier makes the stacks' flights curved, any other value straight.
    MovementType movementType = MovementType::Bezier;
    bool overrideIterationTime = false;
    float iterationTime = 0.375f;    // the manager's unless overridden
    bool maxAllowedCapacity = true;  // the whole capacity may be used
    int capacity = 10;
    Ref<Transform> storageContainer;
    PlayerSnap playerSnap;
    // Slot placements in the container; items beyond the last share it.
    std::vector<PositionInfo> itemPositionInfos;

    // Raised after every AddItem.
    std::function<void()> onItemAdded;
    // The last hand-over pass had the character's stack registered.
    bool isPlayer = false;

    bool HasCapacity() const;
    int StackedItemCount() const { return static_cast<int>(productionItems.size()); }
    // The slot of the next item.
    PositionInfo GetLatestPositionInfo() const;
    void AddItem(const ProductionItem& item);
    int AllowedCapacity() const { return allowedCapacity; }
    // The smaller of value and capacity.
    void SetAllowedCapacity(int value);
    void CheckMaxAllowed();
    // One hand-over pass.
    void PickItem();
    void OnItemAdditionComplete() { _isOccupied = false; }
    void RemoveTopItem();
    ProductionItem GetTopProductionItem();
    bool isOccupied() const { return _isOccupied; }
    int registeredStacks() const { return static_cast<int>(_stackHandlers.size()); }
    const std::vector<ProductionItem>& items() const { return productionItems; }

    void TriggerEnter(GameObject* triggeredObject) override;
    void TriggerStay(GameObject* triggeredObject) override;
    void TriggerExit(GameObject* triggeredObject) override;

protected:
    void Awake() override;
    void Start() override;

private:
    int allowedCapacity = 10;
    // Last in, first out: the top is handed out first.
    std::vector<ProductionItem> productionItems;
    float _iterationDelayTimer = 0.0f;
    bool _isOccupied = false;
    std::vector<Ref<StackHandler>> _stackHandlers;
    bool _reverse = false;
};
