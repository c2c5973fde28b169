/*
 * Drives a customer through its visit as a state machine on customerActivityType. Initialize
 * starts a visit and joins the gate's queue; DivertToQueue notes what a queue leads to and gives
 * the behaviour tree its walking target. FirstInQueue announces the customer to a gate or ride, or
 * starts the polling for a decor or shop. Once EligibleForNextPoint has turned polling on, Update
 * calls CheckForNextPoint, which moves the visit on when the next place is ready. VisitCompleted
 * hands the customer back to the pool, so Initialize has to reset what the last visit left.
 */
#include "park/Customer/CustomerHandler.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Customer/CustomerManager.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/ParkManager.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "park/ProductionSystem/StackHandler.h"

using AddOns::Debugger;

namespace {
constexpr float kCheckInterval = 0.2f;
constexpr float kFadeTime = 0.3f;
// Hidden riders wait this far above the spare platform.
constexpr float kParkedHeight = 5.0f;
}  // namespace

EntryGateHandler* CustomerHandler::entryGate() const {
    return _entryGate.Get();
}
StackHandler* CustomerHandler::stackHandler() const {
    return _stackHandler.Get();
}
BehaviourTree* CustomerHandler::behaviourTree() const {
    return _behaviourTree.Get();
}

// Looks up only what is still unset, so it can be called repeatedly; both Initialize and
// VisitCompleted rely on it.
void CustomerHandler::LookUpParts() {
    if (!_stackHandler) _stackHandler = GetComponent<StackHandler>();
    if (!_behaviourTree) _behaviourTree = GetComponent<BehaviourTree>();
}

void CustomerHandler::Initialize() {
    if (AddOns::Extensions::EditorBuild())
        gameObject()->name = "Customer" + std::to_string(CustomerManager::CustomerCount);
    LookUpParts();
    if (BehaviourTree* tree = _behaviourTree.Get()) {
        tree->SetEnabled(true);
        // A pooled customer's tree still stands where the last visit ended, so it starts over
        // before the first queue sets its variables.
        tree->Restart();
    }
    customerActivityType = CustomerActivityType::WaitingForEntry;
    _waitingForNextPoint = false;
    _orderCount = 1;
    ParkManager* park = ParkManager::Instance.Get();
    _entryGate = park ? park->ToBeLinedUpEntryGate() : nullptr;
    EntryGateHandler* gate = _entryGate.Get();
    if (!gate || !gate->queueSystem) {
        // Only a spawn without gate room gets here; the customer does not stay.
        VisitCompleted();
        return;
    }
    DivertToQueue(gate->queueSystem.Get());
}

// Needs a free point in the queue. When it refuses, the current queue, visiting type and walking
// target stay as they were.
void CustomerHandler::DivertToQueue(QueueSystem* queue) {
    if (!queue) return;
    if (queue->AvailablePoints() <= 0) {
        Debugger::LogError("Can't assign " + queue->gameObject()->name + " as " + gameObject()->name +
                           "'s Current Queue System as no point is available to be queued");
        return;
    }
    currentQueueSystem = queue;
    _currentVisitingVehicleType = queue->vehicleType;
    _currentVisitingType = queue->visitingType;
    SetTargetPoint(queue->InitialPoint());
    // Cleared for each queue joined, so that the flag from the previous one does not carry over.
    if (BehaviourTree* tree = _behaviourTree.Get()) tree->SetVariableValue("gotFirstInQueue", false);
}

void CustomerHandler::SetTargetPoint(Transform* point) {
    if (BehaviourTree* tree = _behaviourTree.Get()) tree->SetVariableValue("targetPoint", point);
}

// What happens at the head of a queue depends on the state. Decor and shop visits start polling by
// themselves; for a gate or a ride the customer is only announced, and polling waits for a call of
// EligibleForNextPoint. In the last two states the call does nothing.
void CustomerHandler::FirstInQueue() {
    ParkManager* park = ParkManager::Instance.Get();
    switch (customerActivityType) {
        case CustomerActivityType::WaitingForEntry:
            if (EntryGateHandler* gate = _entryGate.Get()) gate->CustomerWaitingToEnter(this);
            return;
        case CustomerActivityType::GoingToVisitingPoint:
            switch (_currentVisitingType) {
                case VisitingType::Decor:
                    _currentDecorHandler = park ? park->GetDecorHandler(_currentVisitingVehicleType) : nullptr;
                    EligibleForNextPoint();
                    return;
                case VisitingType::Shop:
                    _currentShopHandler = park ? park->GetShopHandler(_currentVisitingVehicleType) : nullptr;
                    EligibleForNextPoint();
                    return;
                case VisitingType::Ride:
                    _currentRideHandler = park ? park->GetRideHandler(_currentVisitingVehicleType) : nullptr;
                    if (RideHandler* ride = _currentRideHandler.Get()) ride->CustomerWaitingToEnter(this);
                    return;
            }
            // The three cases above all return, so only a value outside them gets here.
            throw ArgumentOutOfRangeException("_currentVisitingType");
        default:
            return;
    }
}

void CustomerHandler::EligibleForNextPoint() {
    // A negative timer makes the next Update check at once instead of waiting out the interval.
    _nextPointCheckTimer = -1.0f;
    _waitingForNextPoint = true;
}

void CustomerHandler::Update() {
    // The first check comes at once and the later ones about every 0.2 seconds, until
    // _waitingForNextPoint is cleared. States with nothing to decide are still polled and simply
    // return.
    if (_nextPointCheckTimer < 0.0f && _waitingForNextPoint) {
        _nextPointCheckTimer = kCheckInterval;
        CheckForNextPoint();
    } else {
        _nextPointCheckTimer -= Time::deltaTime();
    }
}

void CustomerHandler::CheckForNextPoint() {
    QueueSystem* queue = currentQueueSystem.Get();
    switch (customerActivityType) {
        case CustomerActivityType::WaitingForEntry: {
            ParkManager* park = ParkManager::Instance.Get();
            QueueSystem* next = park ? park->GetVisitingQueue() : nullptr;
            // With no queue to visit the customer keeps its state and place, and asks again at the
            // next check.
            if (!next) return;
            customerActivityType = CustomerActivityType::GoingToVisitingPoint;
            _waitingForNextPoint = false;
            // The old queue moves up before DivertToQueue replaces currentQueueSystem; the local
            // pointer was read at the top for this.
            if (queue) queue->MoveQueue();
            DivertToQueue(next);
            return;
        }
        case CustomerActivityType::GoingToVisitingPoint:
            switch (_currentVisitingType) {
                case VisitingType::Decor:
                    customerActivityType = CustomerActivityType::AtVisitingPoint;
                    // Holds the start time, not a countdown: a watch of 3 seconds begun at 10 ends
                    // with the first check at 13 or later.
                    _decorWatchingTimer = Time::time();
                    return;
                case VisitingType::Shop: {
                    ShopHandler* shop = _currentShopHandler.Get();
                    ProductStorage* shelf = shop ? shop->productStorage.Get() : nullptr;
                    // An empty shelf keeps the customer waiting at the head of the queue until a
                    // later check finds an item.
                    if (!shelf || shelf->StackedItemCount() <= 0) return;
                    // The customer works the shelf by calling its trigger methods itself: enter
                    // once here, stay at each later check, and exit when the order is complete.
                    shelf->TriggerEnter(gameObject());
                    customerActivityType = CustomerActivityType::AtVisitingPoint;
                    return;
                }
                case VisitingType::Ride: {
                    RideHandler* ride = _currentRideHandler.Get();
                    if (!ride || !ride->SeatAvailable()) return;
                    if (queue) queue->MoveQueue();
                    // Set before GetSeat, so the ride receives a customer that is already at its
                    // visiting point and no later check asks for a second seat.
                    customerActivityType = CustomerActivityType::AtVisitingPoint;
                    ride->GetSeat(this);
                    return;
                }
            }
            throw ArgumentOutOfRangeException("_currentVisitingType");
        case CustomerActivityType::AtVisitingPoint:
            switch (_currentVisitingType) {
                case VisitingType::Ride:
                    // Polling does not end a ride; the customer stays in this state until
                    // something outside this switch moves it on.
                    return;
                case VisitingType::Decor: {
                    const DecorHandler* decor = _currentDecorHandler.Get();
                    // If the decor is gone the watch time is zero, and the customer leaves at this
                    // check.
                    const float watch = decor ? decor->decorWatchTime : 0.0f;
                    if (Time::time() - _decorWatchingTimer < watch) return;
                    ExitPark();
                    // The queue moves up even when ExitPark has already ended the visit, because
                    // the pointer was read beforehand.
                    if (queue) queue->MoveQueue();
                    return;
                }
                case VisitingType::Shop: {
                    ShopHandler* shop = _currentShopHandler.Get();
                    ProductStorage* shelf = shop ? shop->productStorage.Get() : nullptr;
                    if (!shelf) return;
                    shelf->TriggerStay(gameObject());
                    const StackHandler* stack = _stackHandler.Get();
                    // Payment waits for the full order: with _orderCount at 1, the first item on
                    // the stack completes it. Until then the customer keeps its place in the
                    // queue.
                    if (!stack || stack->StackedItemsCount() < _orderCount) return;
                    shelf->TriggerExit(gameObject());
                    if (CashContainerHandler* pile = shop->cashContainerHandler.Get())
                        pile->AddCash(shop->cashPerCustomer);
                    ExitPark();
                    customerActivityType = CustomerActivityType::GoingToExit;
                    if (queue) queue->MoveQueue();
                    return;
                }
            }
            throw ArgumentOutOfRangeException("_currentVisitingType");
        case CustomerActivityType::GoingToExit:
            return;
    }
}

void CustomerHandler::ExitPark() {
    CustomerManager* spawner = CustomerManager::Instance.Get();
    Transform* exit = spawner ? spawner->ExitPoint() : nullptr;
    customerActivityType = CustomerActivityType::GoingToExit;
    if (!exit) {
        // Without an exit point to walk to, the visit ends here.
        VisitCompleted();
        return;
    }
    SetTargetPoint(exit);
}

// Showing only scales the figure back up. Hiding also moves it above the spare platform once it
// has shrunk, so a customer that reappears needs its position set separately.
void CustomerHandler::BeVisible(bool status) {
    Transform* figure = transform();
    // A fade still running would otherwise finish over this one: a short ride's hiding
    // fade would park the customer again after it had reappeared.
    _visibilityTween.Kill();
    _visibilityTween = Tweens::Scale(figure, status ? 1.0f : 0.0f, kFadeTime);
    if (!status)
        _visibilityTween.OnComplete([self = Ref<CustomerHandler>(this)] {
            CustomerHandler* c = self.Get();
            const CustomerManager* spawner = CustomerManager::Instance.Get();
            const Transform* platform = spawner ? spawner->abundantPlatform.Get() : nullptr;
            if (c && platform) c->transform()->SetPosition(platform->position() + Vector3{0.0f, kParkedHeight, 0.0f});
        });
}

void CustomerHandler::VisitCompleted() {
    // Repeated here so that the stack is found even if Initialize has not run.
    LookUpParts();
    // Emptied before pooling: a leftover item would count towards the next visit's shop order and
    // complete it without a purchase.
    if (StackHandler* stack = _stackHandler.Get()) stack->RemoveAllItems();
    // Stops the polling, so that a customer reused from the pool does not check for a next point
    // before it is eligible again.
    _waitingForNextPoint = false;
    if (CustomerManager* spawner = CustomerManager::Instance.Get())
        spawner->SetPooledCustomer(this);
    else
        gameObject()->SetActive(false);
}
