/*
 * Keeps the carried items in _stackItems from bottom to top, with _flights for those still on
 * their way and, for the Player type, three parallel wobble lists for those that have landed.
 * AddItemInStack counts an item at once and starts its move; Land completes it, while CancelFlight
 * ends it without a landing, and either one runs the giver's callback. Land and the methods that
 * take items for use elsewhere raise _isRemoved, which makes the next Wobble space the heights
 * anew. pickingCount blocks those takers while anything is in flight.
 */
#include "park/ProductionSystem/StackHandler.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/MovementHandler.h"
#include "park/Animation/AnimationController.h"
#include "park/Animation/SetIk.h"
#include "park/Player/PlayerController.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/UI/HI_UIManager.h"

using AddOns::Extensions;

namespace {
// Curve height of an item's flight onto a stack.
constexpr float kFlightHeight = 7.0f;

void SetHolding(bool holding) {
    if (SetIk* ik = SetIk::PlayerIk.Get()) ik->isHolding = holding;
}
}  // namespace

void StackHandler::Awake() {
    _animationController = GetComponentInChildren<AnimationController>();
    _playerController = GetComponent<PlayerController>();
    // Remembered so that EndPowerUp can put back the holder that SetupPowerUp replaces.
    _actualStackHolder = stackHolder;
    _stackItems.clear();
    if (playerType == PlayerType::Player) {
        // Sized once for the fullest stack: the frame's batch never grows it.
        const int holderChildren = stackHolder ? stackHolder->childCount() : 0;
        // The inner max with 0 matters because a negative capacity would convert to an enormous
        // size_t. With 3 children and a capacity of 5, room for 5 is reserved.
        const size_t reserve = static_cast<size_t>(std::max(holderChildren, std::max(stackCapacity, 0)));
        _wobbleItemNativeList.clear();
        _wobbleItemNativeList.reserve(reserve);
        _itemsInHold.clear();
        _itemsInHold.reserve(reserve);
        _itemsInHoldTrans.clear();
        _itemsInHoldTrans.reserve(reserve);
    }
    _stackItems.reserve(static_cast<size_t>(std::max(stackCapacity, 0)));
    _flights.reserve(static_cast<size_t>(std::max(stackCapacity, 0)));
}

void StackHandler::Start() {
    // Replaces the field's own default; with no manager in the scene a flight takes 3 seconds.
    moveTime = ProductionManager::MoveTime();
}

void StackHandler::OnDestroy() {
    // The batch's memory lives as long as the stack, so a stack disabled and enabled
    // again still has it.
    _wobbleItemNativeList = {};
    _itemsInHold = {};
    _itemsInHoldTrans = {};
}

bool StackHandler::CanPickItem(ProductionItemType type) const {
    if (_isDroping) return false;
    // Must come before the last line, because back() on an empty vector is undefined.
    if (_stackItems.empty()) return true;
    return StackedItemsCount() < stackCapacity && _stackItems.back().itemType == type;
}

// The result is a world position. With the holder at height 1.0, a stackGap of 0.05 and two items
// of heightGap 0.5 already stacked, y is 1.0 + 2 * 0.3 = 1.6. Flying items are in _stackItems too,
// so items started together aim at different heights.
Vector3 StackHandler::NextItemPosition() const {
    Vector3 target = stackHolder ? stackHolder->position() : transform()->position();
    for (const ProductionItem& below : _stackItems)
        target.y += ProductionManager::HalfHeightGap(below.itemType) + stackGap;
    return target;
}

void StackHandler::AddItemInStack(const ProductionItem& item, bool isBezier, std::function<void()> onAddComplete) {
    Transform* t = item.itemObject.Get();
    if (!t) {
        AddOns::Debugger::LogError(gameObject()->name + " was handed an empty item");
        // The giver is told even though nothing was added, so it is not left waiting.
        if (onAddComplete) onAddComplete();
        return;
    }
    _isPicking = true;
    ++pickingCount;
    Transform* container = stackContainer.Get();
    t->SetParent(container, true);
    // Has to be worked out before the push below, or the item would count itself and aim one step
    // too high.
    const Vector3 target = NextItemPosition();
    _stackItems.push_back(item);

    Transform* reference = stackHolder.Get();
    // With the new item as the container's last child, childCount - 2 is the one beneath it: index
    // 1 of 3. The first item has nothing beneath it and keeps the holder as its reference.
    if (playerType == PlayerType::Player && container && container->childCount() >= 2)
        reference = container->GetChild(container->childCount() - 2);

    MovementHandler* flights = MovementHandler::Instance.Get();
    if (moveTime > 0.0f && flights) {
        // Entered before the move starts, so that Land finds the callback however soon it is
        // called.
        _flights.push_back({item.itemObject, std::move(onAddComplete)});
        // Holds a Ref and not a plain this, so a landing after the stack is gone does nothing.
        auto land = [self = Ref<StackHandler>(this), item, ref = Ref<Transform>(reference)] {
            if (StackHandler* s = self.Get()) s->Land(item, ref.Get());
        };
        if (isBezier)
            Extensions::BezierMove(t, target, reference, moveTime, 0.0f, std::move(land), false, kFlightHeight);
        else
            Extensions::LinearMove(t, target, reference, moveTime, 0.0f, std::move(land), false, kFlightHeight);
        return;
    }
    // Without a flight (no time, or no flight service) the item lands at once.
    _flights.push_back({item.itemObject, std::move(onAddComplete)});
    Land(item, reference);
}

// Closes a flight: takes its entry and callback out of _flights, tells the giver, settles the item
// on the stack and lowers the counts. The counts are lowered even when the item's object no longer
// exists, otherwise pickingCount would block removals for good.
void StackHandler::Land(const ProductionItem& item, Transform* reference) {
    std::function<void()> onAddComplete;
    for (size_t i = 0; i < _flights.size(); ++i)
        if (_flights[i].item == item.itemObject) {
            onAddComplete = std::move(_flights[i].onAddComplete);
            _flights.erase(_flights.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // The flight entry is already gone but pickingCount still includes this item, so a callback
    // that tries to take from the stack gets the empty item.
    if (onAddComplete) onAddComplete();
    if (Transform* t = item.itemObject.Get()) {
        if (reference) {
            const Vector3 at = t->position();
            const Vector3 r = reference->position();
            // Lines the item up with the one below it, or with the holder, and keeps the height it
            // arrived at.
            t->SetPosition({r.x, at.y, r.z});
        }
        t->SetLocalRotation(Quaternion::identity());
        if (playerType == PlayerType::Player) {
            AddWobbleEntry(t);
            // The new entry only has its landing height; this makes the next Wobble give every
            // entry its proper one.
            _isRemoved = true;
        }
    }
    _isPicking = false;
    --pickingCount;
}

bool StackHandler::CancelFlight(Transform* item) {
    for (size_t i = 0; i < _flights.size(); ++i) {
        if (_flights[i].item.Get() != item) continue;
        // Moved out first, since the erase destroys the entry that owns it.
        std::function<void()> onAddComplete = std::move(_flights[i].onAddComplete);
        _flights.erase(_flights.begin() + static_cast<std::ptrdiff_t>(i));
        // Land must not follow for this item, or pickingCount would be lowered twice.
        if (MovementHandler* flights = MovementHandler::Instance.Get()) flights->CancelMovement(item);
        --pickingCount;
        _isPicking = pickingCount > 0;
        // The giver (a storage handing over one by one) waits for this to hand on.
        if (onAddComplete) onAddComplete();
        return true;
    }
    return false;
}

void StackHandler::AddWobbleEntry(Transform* item) {
    // The entries keep the stack's order even when items started together land in
    // another order: the entry goes after those of the landed items below it.
    size_t at = 0;
    // Counts the landed items beneath this one. Take a stack A, B, C where C lands first: it goes
    // to 0. A lands next and also gets 0, pushing C to 1; B then finds A landed below it and gets
    // 1, which leaves A, B, C.
    for (const ProductionItem& below : _stackItems) {
        if (below.itemObject.Get() == item) break;
        bool flying = false;
        for (const Flight& f : _flights)
            if (f.item == below.itemObject) flying = true;
        if (!flying) ++at;
    }
    // Inserting beyond the end is undefined, so the position is held to the current length.
    at = std::min(at, _itemsInHold.size());
    WobbleObject w;
    w.localPos = item->localPosition();
    w.localRot = item->localEulerAngles();
    w.point1 = w.localPos;
    w.point2 = w.localRot;
    // Taking over the top entry's points and phase lets the newcomer join a sway already under way
    // instead of starting its own.
    if (!_itemsInHold.empty()) {
        const WobbleObject& last = _itemsInHold.back();
        w.point1 = last.point1;
        w.point2 = last.point2;
        w.t = last.t;
    }
    w.initialY = w.Y = w.localPos.y;
    w.yt = 0.0f;
    w.isRemoved = false;
    w.curveMultiplier = 0.0f;
    const auto pos = static_cast<std::ptrdiff_t>(at);
    // All three lists change at the same position, because Wobble and RemoveWobbleEntry address
    // them with a single index.
    _itemsInHold.insert(_itemsInHold.begin() + pos, w);
    _wobbleItemNativeList.insert(_wobbleItemNativeList.begin() + pos, w);
    _itemsInHoldTrans.insert(_itemsInHoldTrans.begin() + pos, Ref<Transform>(item));
}

// The callers pass a position in _stackItems, which matches the entry's position as long as
// everything beneath it has landed. Stacks other than the Player type have no entries, so the call
// does nothing for them.
void StackHandler::RemoveWobbleEntry(size_t index) {
    if (playerType != PlayerType::Player || index >= _itemsInHold.size()) return;
    const auto at = static_cast<std::ptrdiff_t>(index);
    _itemsInHold.erase(_itemsInHold.begin() + at);
    _wobbleItemNativeList.erase(_wobbleItemNativeList.begin() + at);
    _itemsInHoldTrans.erase(_itemsInHoldTrans.begin() + at);
}

ProductionItem StackHandler::GetItemFromStack(ProductionItemType type) {
    ProductionItem none;
    none.itemType = type;
    if (pickingCount > 0 || _isPicking) return none;
    // Tests i before lowering it, which lets an unsigned index run down to 0: a stack of 3 is
    // visited as 2, 1, 0.
    for (size_t i = _stackItems.size(); i-- > 0;) {
        if (_stackItems[i].itemType != type) continue;
        ProductionItem item = _stackItems[i];
        _stackItems.erase(_stackItems.begin() + static_cast<std::ptrdiff_t>(i));
        RemoveWobbleEntry(i);
        _isRemoved = true;
        // Unlike DumpItem this leaves the item under the stack's container, so the taker has to
        // give it a new parent.
        return item;
    }
    return none;
}

ProductionItem StackHandler::DumpItem() {
    if (pickingCount > 0 || _stackItems.empty()) return {};
    ProductionItem item = _stackItems.back();
    _stackItems.pop_back();
    // After the pop, size() is the index the item had: 2 for the top of three.
    RemoveWobbleEntry(_stackItems.size());
    _isRemoved = true;
    if (Transform* t = item.itemObject.Get()) t->SetParent(nullptr, true);
    return item;
}

void StackHandler::RemoveTopItem() {
    if (_stackItems.empty()) return;
    ProductionItem item = _stackItems.back();
    // Popped before the flight is cancelled, so the giver's callback already sees the stack
    // without this item.
    _stackItems.pop_back();
    // Only landed items have wobble entries; the character's stack keeps the two lists
    // in step should it ever be emptied this way.
    if (!CancelFlight(item.itemObject.Get())) RemoveWobbleEntry(_stackItems.size());
    if (Transform* t = item.itemObject.Get()) t->SetParent(nullptr, true);
    ProductionManager::ReturnPoolObject(item);
}

void StackHandler::RemoveAllItems() {
    while (!_stackItems.empty())
        RemoveTopItem();
}

ProductionItemType StackHandler::FirstItemType() const {
    if (_stackItems.empty()) {
        AddOns::Debugger::LogError("No Item in stack to check ItemType");
        return ProductionItemType::Package;
    }
    return _stackItems.front().itemType;
}

// Despite the name, true shows the stack and false hides it.
void StackHandler::TurnOffStackItem(bool status) {
    if (Transform* container = stackContainer.Get()) container->gameObject()->SetActive(status);
    const bool full = StackedItemsCount() >= stackCapacity;
    const bool character = playerType == PlayerType::Player;
    HI_UIManager* hud = HI_UIManager::inst.Get();
    if (!status) {
        // _isHolding is left as it is, which keeps UpdateHolding from starting the holding
        // animation again while the stack is hidden.
        if (!_stackItems.empty())
            if (AnimationController* a = _animationController.Get()) a->Holding(false);
        if (full && showMax && hud) hud->ShowMaxIndicator(false, Vector3::zero());
        return;
    }
    if (!_stackItems.empty() && _animationController) {
        _isHolding = true;
        // Called here directly because UpdateHolding starts the animation only when _isHolding
        // changes from false.
        _animationController->Holding(true);
    } else if (character) {
        SetHolding(false);
    }
    if (character && full && showMax && hud && !_stackItems.empty())
        if (Transform* top = _stackItems.back().itemObject.Get()) hud->ShowMaxIndicator(true, top->position());
}

void StackHandler::MoveWasteItem(const ProductionItem& item) {
    Transform* t = item.itemObject.Get();
    if (!t) return;
    // The item enters neither _stackItems nor _flights, so it changes no count; the callback
    // carries its own copy of the item to return to the pool.
    Extensions::BezierMove(
        t, NextItemPosition(), stackHolder.Get(), moveTime, 0.0f, [item] { ProductionManager::ReturnPoolObject(item); },
        false, kFlightHeight);
}

void StackHandler::SetupPowerUp(Transform* holder, Transform* container) {
    stackHolder = holder;
    if (Transform* c = stackContainer.Get()) {
        c->SetParent(container, true);
        c->SetLocalPosition(Vector3::zero());
        c->SetLocalRotation(Quaternion::identity());
    }
    // The new holder may stand at another height, so the entries have to ease to it.
    _isRemoved = true;
}

void StackHandler::EndPowerUp() {
    stackHolder = _actualStackHolder;
    Transform* c = stackContainer.Get();
    PlayerController* character = PlayerController::instance.Get();
    if (c && character) {
        c->SetParent(character->transform(), true);
        c->SetLocalRotation(Quaternion::identity());
        const Vector3 h = stackHolder ? stackHolder->localPosition() : Vector3::zero();
        // The y stays 0 because Wobble already starts the item heights at the holder's local y;
        // adding it here would count it twice.
        c->SetLocalPosition({h.x, 0.0f, h.z});
    }
    _isRemoved = true;
}

// The sign is placed before Wobble moves the items, so it follows the positions they had when the
// frame's update began.
void StackHandler::Update() {
    UpdateMaxSign();
    UpdateHolding();
    Wobble();
}

void StackHandler::UpdateMaxSign() {
    if (playerType != PlayerType::Player || !showMax) return;
    Transform* container = stackContainer.Get();
    HI_UIManager* hud = HI_UIManager::inst.Get();
    if (!container || !container->gameObject()->activeInHierarchy() || !hud) return;
    // The empty test also covers a capacity of 0, where the lines below would otherwise read from
    // an empty vector.
    if (StackedItemsCount() < stackCapacity || _stackItems.empty()) {
        hud->ShowMaxIndicator(false, Vector3::zero());
        return;
    }
    // The sign sits over the third item of a tall stack and over the top one of a shorter stack:
    // index 2 of five, index 1 of two.
    const ProductionItem& over = _stackItems.size() >= 3 ? _stackItems[2] : _stackItems.back();
    if (Transform* t = over.itemObject.Get()) hud->ShowMaxIndicator(true, t->position());
}

void StackHandler::UpdateHolding() {
    const bool character = playerType == PlayerType::Player;
    AnimationController* a = _animationController.Get();
    if (!_isHolding) {
        if (!_stackItems.empty() && a) {
            _isHolding = true;
            a->Holding(true);
        } else if (character) {
            SetHolding(false);
        }
        // A hold that has just begun carries on, so the hands are set in the same frame.
        if (!_isHolding) return;
    }
    if (_stackItems.empty() && a) {
        _isHolding = false;
        // The hands are released one frame later, when the branch above finds _isHolding false.
        a->Holding(false);
    } else if (character && !_stackItems.empty() && ProductionManager::NeedIk(_stackItems.front().itemType)) {
        SetHolding(true);
    }
}

Vector3 StackHandler::StickVector() const {
    const PlayerController* p = _playerController.Get();
    const Joystick* stick = p ? p->joystick.Get() : nullptr;
    // A stack with no controller or joystick reads as standing still, so Wobble never picks
    // walking for it.
    return stick ? Vector3{stick->Horizontal(), 0.0f, stick->Vertical()} : Vector3::zero();
}
