/*
 * Runs a ride in two stages: a waiting customer is served and pays, then holds a seat until its
 * timer runs out. Update drives both, first the serving step, then the timers of the occupied
 * seats. Start builds the seats from dummyCustomers, so seating works only after it.
 * _occupiedSeatsCount is raised in GetSeat and lowered in CustomerLeavingSeat, and both
 * SeatAvailable and the timer loop rely on it.
 */
#include "park/Gameplay/RideHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/Serving.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"

namespace {
constexpr float kPopUpTime = 0.3f;
// The car zone's second ride comes in after its first has popped up.
constexpr float kSecondRideDelay = 2.15f;

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

void RideHandler::Awake() {
    RegisterInvokable("ActiveSecondRide", [this] { ActiveSecondRide(); });
    VisitingPoint::Awake();
    Show(processingMark, false);
}

void RideHandler::Start() {
    if (QueueSystem* q = queueSystem.Get()) q->visitingType = VisitingType::Ride;
    _rideSeats.clear();
    for (const Ref<GameObject>& figure : dummyCustomers) {
        // Each figure becomes one seat, empty and with its figure hidden; the Ref leads back to
        // this ride.
        _rideSeats.push_back({figure, {}, Ref<RideHandler>(this), 0.0f, 0.0f, false});
        Show(figure, false);
    }
    _occupiedSeatsCount = 0;
    if (_rideSeats.empty()) AddOns::Debugger::LogError(gameObject()->name + " has no seats; nobody can ride it");
}

bool RideHandler::SeatAvailable() const {
    return static_cast<int>(_rideSeats.size()) - _occupiedSeatsCount > 0;
}

void RideHandler::UpdateAccordingToLevel() {
    VisitingPoint::UpdateAccordingToLevel();
    // Without zone stats the ride keeps its former time and income.
    if (const auto z = ZoneStats()) {
        rideTime = z->rideTimeRecord.GetStatsOfLevel(level);
        cashPerCustomer = z->rideIncomeRecord.GetStatsOfLevel(level);
    }
    Show(playerProcessingSpot, aiLevel == 0 && level != 0);
    // Handled only at level 1: the second ride is hidden, and only a car zone brings it back,
    // after the delay.
    if (level == 1 && secondRide) {
        Show(secondRide, false);
        if (rideVehicleType == VehicleType::Car) Invoke("ActiveSecondRide", kSecondRideDelay);
    }
    _processingTimer = processTime;
    InitializePileSaving(SavedCashValue());
}

void RideHandler::UpdateAIAccordingToLevel() {
    if (Transform* ai = aiTrans.Get()) ai->gameObject()->SetActive(aiLevel != 0);
    Show(playerProcessingSpot, aiLevel == 0 && level != 0);
    if (level == 1 && !HI_UIManager::DisplayingSplashScreen)
        if (Transform* ai = aiTrans.Get()) AddOns::Extensions::PopUpEffect(ai, kPopUpTime, true);
    _processingTimer = processTime;
}

void RideHandler::ActiveSecondRide() {
    Show(secondRide, true);
}

int RideHandler::SavedCashValue() const {
    // With no zone record the cash reads as 0, and SetSavedCashValue drops the write.
    const RideZone* z = ZoneRecord();
    return z ? z->rideCashValue : 0;
}

void RideHandler::SetSavedCashValue(int value) {
    if (RideZone* z = ZoneRecord()) z->rideCashValue = value;
}

void RideHandler::CustomerWaitingToEnter(CustomerHandler* customer) {
    waitingCustomer = customer;
}

void RideHandler::TriggerEnter(GameObject*) {
    if (aiLevel == 0) _playerInteracted = true;
}

void RideHandler::TriggerExit(GameObject*) {
    _playerInteracted = false;
}

void RideHandler::Update() {
    const float dt = Time::deltaTime();
    if (Serving::Step(static_cast<bool>(waitingCustomer), aiLevel != 0 || _playerInteracted, processingMark.Get(),
                      processingFill.Get(), _processingTimer, processTime, dt))
        ProcessWaitingCustomer();
    if (_occupiedSeatsCount == 0) return;
    for (RideSeat& seat : _rideSeats) {
        if (!seat.isOccupied) continue;
        // Tested before the subtraction, so a seat empties on the update after its timer reaches
        // 0: from 1.0 with steps of 0.5 it goes to 0.5, then 0, and the third update calls
        // LeaveSeat.
        if (seat.rideTimer <= 0.0f) seat.LeaveSeat();
        seat.rideTimer -= dt;
    }
}

void RideHandler::ProcessWaitingCustomer() {
    _processingTimer = processTime;
    // A park scene may run without its tutorial.
    if (TutorialManager::TutState == TutorialState::FirstCustomerProcessed)
        if (TutorialManager* tutorial = TutorialManager::Instance.Get()) tutorial->SwitchToNextNode();
    if (CashContainerHandler* pile = cashContainerHandler.Get()) pile->AddCash(cashPerCustomer);
    if (CustomerHandler* c = waitingCustomer.Get()) c->EligibleForNextPoint();
    // Emptied after use, so that the next Update does not charge the same customer again.
    waitingCustomer.Reset();
    Show(processingMark, false);
}

// Check SeatAvailable first: when all seats are taken the customer gets none and only an error is
// logged.
void RideHandler::GetSeat(CustomerHandler* customer) {
    for (RideSeat& seat : _rideSeats)
        if (!seat.isOccupied) {
            seat.TakeSeat(customer, rideTime);
            ++_occupiedSeatsCount;
            return;
        }
    AddOns::Debugger::LogError(gameObject()->name + " was not able to get seat");
}

void RideHandler::CustomerLeavingSeat(CustomerHandler* customer) {
    if (customer) {
        // Placed before BeVisible so the customer reappears at the exit; without an exit point the
        // ride's own position is used.
        if (Transform* exit = exitPoint.Get())
            customer->transform()->SetPositionAndRotation(exit->position(), exit->rotation());
        else
            customer->transform()->SetPosition(transform()->position());
        customer->BeVisible(true);
        customer->ExitPark();
    }
    // Lowered for a null customer too. The floor at 0 keeps SeatAvailable from counting more seats
    // than exist.
    if (_occupiedSeatsCount > 0) --_occupiedSeatsCount;
}
