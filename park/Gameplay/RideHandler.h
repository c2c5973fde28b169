#pragma once
// A ride of a ride zone. The customer first in its queue is served (and pays into the
// ride's pile) by the ride attendant or by the character standing on the processing spot,
// then takes a free seat: it disappears, a seated figure rides in its place for the
// ride's time, and it reappears at the exit point and walks out of the park.

#include <vector>

#include "park/Gameplay/RideSeat.h"
#include "park/Gameplay/VisitingPoint.h"
#include "park/Triggers/ITriggerAble.h"

class GameObject;
class Image;

class RideHandler : public VisitingPoint, public ITriggerAble {
public:
    // [settings]
    Ref<GameObject> secondRide;  // a second model of the zone
    float processTime = 1.5f;    // seconds to serve one customer
    Ref<GameObject> playerProcessingSpot;
    std::vector<Ref<GameObject>> dummyCustomers;  // one seated figure per seat
    Ref<Transform> exitPoint;
    Ref<Transform> aiTrans;  // the attendant's figure
    Ref<GameObject> processingMark;
    Ref<Image> processingFill;

    float rideTime = 5.0f;  // from the stats tables
    uint8_t aiLevel = 0;    // the attendant's level; 0 = none

    bool AiIsUnlocked() const { return aiLevel != 0; }
    bool SeatAvailable() const;
    void UpdateAccordingToLevel() override;
    void UpdateAIAccordingToLevel();
    void CustomerWaitingToEnter(CustomerHandler* customer);
    void GetSeat(CustomerHandler* customer);
    void CustomerLeavingSeat(CustomerHandler* customer);
    void ResetProcessTimer() { _processingTimer = processTime; }
    void ActiveSecondRide();
    int SavedCashValue() const;
    void SetSavedCashValue(int value);

    const std::vector<RideSeat>& rideSeats() const { return _rideSeats; }
    int occupiedSeats() const { return _occupiedSeatsCount; }
    bool playerInteracted() const { return _playerInteracted; }
    float processingTimer() const { return _processingTimer; }

    void TriggerEnter(GameObject* triggeredObject) override;
    void TriggerStay(GameObject*) override {}
    void TriggerExit(GameObject* triggeredObject) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void UpdateSavedCashValue(int total) override { SetSavedCashValue(total); }

private:
    void ProcessWaitingCustomer();

    bool _playerInteracted = false;
    float _processingTimer = 0.0f;
    uint8_t _occupiedSeatsCount = 0;
    std::vector<RideSeat> _rideSeats;
};
