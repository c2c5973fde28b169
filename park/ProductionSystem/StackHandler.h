#pragma once
// The stack carried on the hands of the park character or of a customer. Storages hand
// items to it: each flies from where it lies onto the top of the stack and is counted
// from the start of its flight. Items are taken off from the top (by type at a shop's
// mover, whole at the dump, all of them when a customer's visit ends). The character's
// stack shows the "MAX" sign when full, holds the item with both hands when the product
// asks for it, and sways while the character walks (one parallel batch a frame).
//
// An item that is still flying when it is taken out of play has its flight ended without
// landing, and the stack's counts are put right before it goes back to the pool.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/AddOns/ItemWobbleJob.h"
#include "park/ProductionSystem/PlayerType.h"
#include "park/ProductionSystem/ProductionItem.h"

class AnimationController;
class PlayerController;
class Transform;

class StackHandler : public Behaviour {
public:
    // [settings]
    int stackCapacity = 5;
    float stackGap = 0.0f;          // extra spacing between stacked items
    Ref<Transform> stackHolder;     // the base: flights aim at its x and z
    Ref<Transform> stackContainer;  // parent of the stacked items
    bool doWobbling = false;
    bool showMax = false;
    PlayerType playerType = PlayerType::AI;

    // Flight time of an item onto this stack: the manager's, from the first frame.
    float moveTime = 0.3f;
    // Production time an interaction maker uses for this visitor.
    float interactionTimer = 2.0f;
    // Items still flying onto the stack.
    int pickingCount = 0;
    // The wobble's settling phase has begun.
    bool isStoping = false;
    // The dump is emptying the stack: nothing can be added (set and cleared by the dump).
    bool _isDroping = false;

    // Nothing while the dump empties it; otherwise an empty stack takes anything, and a
    // stack below capacity takes the type of its top item.
    bool CanPickItem(ProductionItemType type) const;
    // The item flies onto the top (curved when isBezier) and onAddComplete runs when it
    // lands; it counts from now on.
    void AddItemInStack(const ProductionItem& item, bool isBezier, std::function<void()> onAddComplete);
    // Flying items included.
    int StackedItemsCount() const { return static_cast<int>(_stackItems.size()); }
    bool CanDropItem() const { return !_stackItems.empty(); }
    // The topmost item of the type, off the stack; the empty item while one flies onto it
    // or when none has the type.
    ProductionItem GetItemFromStack(ProductionItemType type);
    // The top item, off the stack and unparented; the empty item while one flies onto it.
    ProductionItem DumpItem();
    // The top item back into the pool (a customer's stack).
    void RemoveTopItem();
    void RemoveAllItems();
    // Hides or shows the carried stack (at an interaction maker).
    void TurnOffStackItem(bool status);
    // The bottom item's type; Package, logged, on an empty stack.
    ProductionItemType FirstItemType() const;
    // Flies the item to where a new top item would go and back into the pool, without
    // adding it.
    void MoveWasteItem(const ProductionItem& item);
    void SetupPowerUp(Transform* holder, Transform* container);
    void EndPowerUp();

    const std::vector<ProductionItem>& stackItems() const { return _stackItems; }
    bool isPicking() const { return _isPicking; }
    bool isHolding() const { return _isHolding; }
    int wobbleEntryCount() const { return static_cast<int>(_wobbleItemNativeList.size()); }
    const std::vector<WobbleObject>& wobbleEntries() const { return _itemsInHold; }
    // Where a new item would land: the holder raised by the items already stacked.
    Vector3 NextItemPosition() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Flight {
        Ref<Transform> item;
        std::function<void()> onAddComplete;
    };

    void Land(const ProductionItem& item, Transform* reference);
    // Ends the item's flight without its landing; the giver still hears that the hand-over
    // is over. False when the item was not flying.
    bool CancelFlight(Transform* item);
    void AddWobbleEntry(Transform* item);
    void RemoveWobbleEntry(size_t index);
    void UpdateMaxSign();
    void UpdateHolding();
    void Wobble();
    Vector3 StickVector() const;

    Ref<Transform> _actualStackHolder;
    std::vector<ProductionItem> _stackItems;
    std::vector<Flight> _flights;
    bool _isRemoved = false;
    bool _isPicking = false;
    std::vector<WobbleObject> _itemsInHold;
    // The entries in the memory the parallel batch works on.
    std::vector<WobbleObject> _wobbleItemNativeList;
    std::vector<Ref<Transform>> _itemsInHoldTrans;
    Ref<AnimationController> _animationController;
    Ref<PlayerController> _playerController;
    bool _isHolding = false;
};
