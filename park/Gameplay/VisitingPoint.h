#pragma once
// The common part of the places of a ride zone (ride, shop, decoration): the zone's
// vehicle type, the model shown while the place is unlocked, the queue in front of it,
// its level (written by its pad; 0 = locked), its cash pile and what a served customer
// pays.

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/VehicleType.h"
#include "park/Data/Stats.h"

class CashContainerHandler;
class CustomerHandler;
class QueueSystem;
class Transform;
struct RideZone;

class VisitingPoint : public Behaviour {
public:
    // [settings]
    VehicleType rideVehicleType = VehicleType::Car;
    Ref<Transform> artTransform;
    Ref<CashContainerHandler> cashContainerHandler;

    Ref<QueueSystem> queueSystem;  // the first on the place's object or below it
    uint8_t level = 0;
    Ref<CustomerHandler> waitingCustomer;  // rides only
    int cashPerCustomer = 0;

    uint8_t DataIndex() const { return static_cast<uint8_t>(rideVehicleType); }
    bool IsUnlocked() const { return level != 0; }
    // Applies level; the pads call it after writing level.
    virtual void UpdateAccordingToLevel();
    // One served customer's pay into the pile.
    void AddCash();

protected:
    void Awake() override;
    // The zone's stats and saved record, or null (logged) when the tables lack the zone.
    std::optional<RideZoneStats> ZoneStats() const;
    RideZone* ZoneRecord() const;
    // Once per park start: the pile takes the saved cash back and reports its total to
    // save from then on.
    void InitializePileSaving(int savedValue);
    virtual void UpdateSavedCashValue(int total) {}
};
