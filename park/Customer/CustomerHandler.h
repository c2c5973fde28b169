#pragma once
// One customer's visit of the park. It lines up at an entry gate, is let in, walks to the
// queue of a ride, shop or decoration the registry chooses, is served there (a ride or a
// gate is paid when it serves, a shop once the customer has its product), walks to an
// exit and goes back to the pool. The walking is its behaviour tree's: a follow task walks
// the figure to the tree's "targetPoint", GoToTarget snaps it onto the point at the end,
// and QueueChecker tells the customer when it stands first in its queue.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "foundation/VehicleType.h"
#include "park/Customer/CustomerActivityType.h"
#include "park/Gameplay/VisitingType.h"

class BehaviourTree;
class DecorHandler;
class EntryGateHandler;
class QueueSystem;
class RideHandler;
class ShopHandler;
class StackHandler;
class Transform;

class CustomerHandler : public Behaviour {
public:
    Ref<QueueSystem> currentQueueSystem;
    CustomerActivityType customerActivityType = CustomerActivityType::WaitingForEntry;

    // Starts a visit (the spawner calls it).
    void Initialize();
    // To the queue's first free point; refused (logged) when the queue is full.
    void DivertToQueue(QueueSystem* queue);
    // The tree's "targetPoint".
    void SetTargetPoint(Transform* point);
    // The customer has stopped at the head of its queue.
    void FirstInQueue();
    // The next-step check runs on the next frame, then every 0.2 seconds.
    void EligibleForNextPoint();
    void CheckForNextPoint();
    void ExitPark();
    // Fades the figure in or out by scale over 0.3 seconds; a hidden figure waits out of
    // the way. A new fade ends the one before it.
    void BeVisible(bool status);
    // Ends the visit: the stack is emptied and the customer goes back to the pool.
    void VisitCompleted();

    bool waitingForNextPoint() const { return _waitingForNextPoint; }
    VehicleType currentVisitingVehicleType() const { return _currentVisitingVehicleType; }
    VisitingType currentVisitingType() const { return _currentVisitingType; }
    EntryGateHandler* entryGate() const;
    StackHandler* stackHandler() const;
    BehaviourTree* behaviourTree() const;
    int orderCount() const { return _orderCount; }

protected:
    void Update() override;

private:
    void LookUpParts();

    Ref<BehaviourTree> _behaviourTree;
    Ref<EntryGateHandler> _entryGate;
    bool _waitingForNextPoint = false;
    float _nextPointCheckTimer = 0.0f;
    VehicleType _currentVisitingVehicleType = VehicleType::Human;
    VisitingType _currentVisitingType = VisitingType::Ride;
    Ref<StackHandler> _stackHandler;
    Ref<RideHandler> _currentRideHandler;
    Ref<ShopHandler> _currentShopHandler;
    Ref<DecorHandler> _currentDecorHandler;
    int _orderCount = 1;
    float _decorWatchingTimer = 0.0f;
    Tween _visibilityTween;
};
