/*
 * Swaps a customer for the seat's figure: TakeSeat hides the customer and fills the timer,
 * LeaveSeat hands the rider to the ride and empties the seat.
 */
#include "park/Gameplay/RideSeat.h"

#include "engine/core/GameObject.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Gameplay/RideHandler.h"

void RideSeat::TakeSeat(CustomerHandler* customer, float duration) {
    customerHandler = customer;
    rideDuration = duration;
    if (customer) customer->BeVisible(false);
    if (GameObject* figure = dummyCustomer.Get()) figure->SetActive(true);
    isOccupied = true;
    rideTimer = rideDuration;
}

void RideSeat::LeaveSeat() {
    isOccupied = false;
    // Has to come before the Reset below, which forgets who the rider was.
    if (RideHandler* ride = rideHandler.Get()) ride->CustomerLeavingSeat(customerHandler.Get());
    customerHandler.Reset();
    if (GameObject* figure = dummyCustomer.Get()) figure->SetActive(false);
}
