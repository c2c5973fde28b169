#pragma once
// Stands in, in this scene, for the served customers of a gate, a ride or a shop, which
// arrive with the park's registry and customers: when the park data arrives it hands the
// pile its saved cash and keeps the pile's total in the park record from then on, and it
// pays one customer's income into the pile every few seconds.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/VehicleType.h"

class CashContainerHandler;

class PileFeeder : public Behaviour {
public:
    enum class Place { EntryGate, Ride, Shop };

    Ref<CashContainerHandler> pile;
    Place place = Place::EntryGate;
    int gateIndex = 0;                    // for a gate
    VehicleType zone = VehicleType::Car;  // for a ride or a shop
    float interval = 2.0f;                // seconds between customers

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnDataUpdated();
    // The income of one customer, from the stats table at the place's level.
    int Income() const;
    int* SavedCash() const;

    bool _restored = false;
    float _timer = 0.0f;
};
