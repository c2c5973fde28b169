/*
 * Makes one item after another into the storage while the stick is centred and there is room.
 * TriggerStay puts the visitor's stack away and marks the maker occupied; from then on Update
 * alone drives the work. It advances the progress, sets the item up once realPropTimer is passed,
 * animates it and hands it to the storage when the progress is full. The maker stays occupied
 * between items, so the next one follows at once, until StopMakingProcess ends the run.
 */
#include "park/ProductionSystem/InteractionProductMaker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Player/PlayerController.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/ProductionSystem/StackHandler.h"

namespace {
// The item must be set up before the progress completes: a set-up point of 1 or more
// would be passed only by the completion itself.
constexpr float kLastSetUpPoint = 0.99f;
}  // namespace

void InteractionProductMaker::Awake() {
    productMakerType = ProductMakerType::InteractionMaker;
    // Written as a negated comparison so that a NaN is replaced too.
    if (!(propAnimation.realPropTimer < 1.0f)) {
        AddOns::Debugger::LogWarning(gameObject()->name + ": the item's set-up point must be below 1; it is 0.99");
        propAnimation.realPropTimer = kLastSetUpPoint;
    }
    FindStorage(" Interaction Product maker has No storage");
}

void InteractionProductMaker::Start() {
    _playerSnap.Initialize();
}

bool InteractionProductMaker::StickCentred() const {
    const PlayerController* character = PlayerController::instance.Get();
    return character && character->IsJoyStickInDeadZone();
}

// Starts a run only; while the maker is occupied, further calls return at once. The progress is
// not cleared here, as StopMakingProcess and the reset after each item leave it at 0.
void InteractionProductMaker::TriggerStay(GameObject* triggeredObject) {
    if (!StickCentred() || isOccupied) return;
    ProductStorage* storage = productStorage.Get();
    if (!storage) return;
    isPlayer = true;
    _playerSnap.SnapPlayer();
    if (!storage->HasCapacity()) {
        StopMakingProcess();
        return;
    }
    StackHandler* stack = triggeredObject ? triggeredObject->GetComponent<StackHandler>() : nullptr;
    if (!stack) return;
    _stackHandler = stack;
    stack->TurnOffStackItem(false);
    isOccupied = true;
    // A visitor without an interaction time gets 1 second, which also keeps Update from dividing
    // by zero.
    productionTimer = stack->interactionTimer != 0.0f ? stack->interactionTimer : 1.0f;
}

void InteractionProductMaker::Update() {
    if (!isOccupied) return;
    ProductStorage* storage = productStorage.Get();
    // The stick matters only while isPlayer is set, so a run begun through StartMakingProcess with
    // isPlayer false does not depend on it.
    if ((isPlayer && !StickCentred()) || !storage || !storage->HasCapacity()) {
        StopMakingProcess();
        return;
    }
    // Tested before the progress advances, so the item is shown at its full progress for a frame
    // before it is stored. With a timer of 2 seconds and frames of 0.5, the progress reaches 1 in
    // the fourth Update and the fifth stores the item.
    if (productionTimerT >= 1.0f) {
        // Set before the hand-over, so that a StopMakingProcess called from the storage's
        // onItemAdded does not return the stored item to the pool.
        isSpawning = true;
        AddToStorageUnit();
        return;
    }
    productionTimerT += Time::deltaTime() / productionTimer;
    if (productionTimerT > propAnimation.realPropTimer && !isSpawning) {
        if (_newItem.IsEmpty()) SetupItemObject();
        PerformCustomAnimationToItemObject();
    }
}

void InteractionProductMaker::SetupItemObject() {
    ProductStorage* storage = productStorage.Get();
    if (!storage) return;
    _newItem = ProductionManager::GetPoolObject(productionItemType);
    Transform* t = _newItem.itemObject.Get();
    if (!t) return;
    t->SetParent(storage->storageContainer.Get(), false);
    // The slot is remembered here, and both the animation and the final placement use it.
    newPointSpawnArea = storage->GetLatestPositionInfo();
    if (propAnimation.propEndBehavior == PropEndBehavior::Popup) {
        t->SetLocalPosition(newPointSpawnArea.localPosition);
        t->SetLocalRotation(newPointSpawnArea.localRotation);
        t->SetLocalScale(Vector3::zero());
    } else {
        propAnimation.initialSpawnPosition.ApplyPropertiesOn(t);
    }
}

// Uses the progress of the whole item, not the part since set-up: with realPropTimer at 0.5, a
// popup item first appears at just over half its slot's scale.
void InteractionProductMaker::PerformCustomAnimationToItemObject() {
    Transform* t = _newItem.itemObject.Get();
    if (!t) return;
    const float p = Mathf::Clamp01(productionTimerT);
    if (propAnimation.propEndBehavior == PropEndBehavior::Popup) {
        t->SetLocalScale(Vector3::Lerp(Vector3::zero(), newPointSpawnArea.localScale, p));
    } else {
        t->SetLocalPosition(
            Vector3::Lerp(propAnimation.initialSpawnPosition.localPosition, newPointSpawnArea.localPosition, p));
        // Turns from the current rotation rather than the starting one, so the turn runs ahead of
        // the movement: after steps at 0.5 and 0.75, only 0.5 * 0.25 = 0.125 of it is left.
        t->SetLocalRotation(Quaternion::Slerp(t->localRotation(), newPointSpawnArea.localRotation, productionTimerT));
    }
}

void InteractionProductMaker::AddToStorageUnit() {
    ProductStorage* storage = productStorage.Get();
    // The progress can pass its set-up point and complete in one long frame: the item is
    // set up first, so the storage never receives an empty one.
    if (_newItem.IsEmpty()) SetupItemObject();
    Transform* t = _newItem.itemObject.Get();
    if (storage && t) {
        if (propAnimation.propEndBehavior == PropEndBehavior::Move) {
            t->SetLocalPosition(newPointSpawnArea.localPosition);
            t->SetLocalRotation(newPointSpawnArea.localRotation);
        } else {
            t->SetLocalScale(newPointSpawnArea.localScale);
        }
        storage->AddItem(_newItem);
    }
    // Runs even when there was no item to store, so the maker begins the next round instead of
    // staying at full progress.
    ResetMakerAfterOneProduction();
}

void InteractionProductMaker::ResetMakerAfterOneProduction() {
    _newItem = {};
    productionTimerT = 0.0f;
    isSpawning = false;
}

void InteractionProductMaker::StopMakingProcess(float) {
    _playerSnap.ResetSnap();
    if (StackHandler* stack = _stackHandler.Get()) stack->TurnOffStackItem(true);
    // An unfinished item goes back to the pool; one being stored already belongs to the storage.
    if (!_newItem.IsEmpty() && !isSpawning) ProductionManager::ReturnPoolObject(_newItem);
    _newItem = {};
    productionTimerT = 0.0f;
    isOccupied = false;
}

// Starts a run without a visitor's stack; a time of zero or less becomes 1 second.
void InteractionProductMaker::StartMakingProcess(float productionTime) {
    productionTimer = productionTime > 0.0f ? productionTime : 1.0f;
    productionTimerT = 0.0f;
    isOccupied = true;
}

void InteractionProductMaker::ResetMaker() {
    StopMakingProcess();
    isSpawning = false;
}
