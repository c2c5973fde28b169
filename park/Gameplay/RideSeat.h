#pragma once
// One seat of a ride: the seated figure shown while a customer rides in it, the rider,
// and the time the ride has left.

#include "engine/core/Ref.h"

class CustomerHandler;
class GameObject;
class RideHandler;

struct RideSeat {
    Ref<GameObject> dummyCustomer;
    Ref<CustomerHandler> customerHandler;
    Ref<RideHandler> rideHandler;
    float rideDuration = 0.0f;
    float rideTimer = 0.0f;
    bool isOccupied = false;

    void TakeSeat(CustomerHandler* customer, float duration);
    void LeaveSeat();
};
