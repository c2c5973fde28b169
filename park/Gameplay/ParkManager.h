#pragma once
// The park scene's registry of entry gates and places. It finds them at creation, counts
// the visit to the park mode, loads the unlock graph of every ride zone whose vehicle is
// unlocked in the race (0.3 seconds after the park data arrives; an unlocked vehicle with
// no zone in the scene is warned of by name), chooses the gate a new customer lines up at
// and the place a customer goes to next, and lets the warehouse maker produce while any
// shop is open.
//
// The registry order is the order in which the scene search returns the components; it
// decides which gate or place wins a tie.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/VehicleType.h"
#include "park/Gameplay/UnlockerGraphData.h"

class AutoProductMaker;
class DecorHandler;
class EntryGateHandler;
class QueueSystem;
class RideHandler;
class ShopHandler;

class ParkManager : public Behaviour {
public:
    static Ref<ParkManager> Instance;

    // [settings]
    Ref<AutoProductMaker> storageProductAutoMaker;  // the warehouse maker

    // The open gate with the most free points (the earliest among equals); none, with
    // "Entry Gate Index was not determined", when no open gate has room.
    EntryGateHandler* ToBeLinedUpEntryGate() const;
    bool PointAvailableInEntryQueues() const;
    // One of the open places' queues with the most free points, drawn with equal chance;
    // none when every open place is full.
    QueueSystem* GetVisitingQueue();
    RideHandler* GetRideHandler(VehicleType vehicleType) const;
    ShopHandler* GetShopHandler(VehicleType vehicleType) const;
    DecorHandler* GetDecorHandler(VehicleType vehicleType) const;
    void CheckStorageMakerStart();
    void OfferUnlocking();
    ZEL::GT::GTComponentGraph* GraphCompOfType(VehicleType vehicleType) const;

    const std::vector<Ref<EntryGateHandler>>& entryGates() const { return _entryGateHandlers; }
    const std::vector<Ref<ShopHandler>>& shops() const { return _shopHandlers; }
    const std::vector<Ref<RideHandler>>& rides() const { return _rideHandlers; }
    const std::vector<Ref<DecorHandler>>& decorations() const { return _decorHandlers; }
    const std::vector<UnlockerGraphData>& unlockerGraphs() const { return _unlockerGraphDatas; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDataUpdated();
    void GetGTComponents();

    std::vector<Ref<EntryGateHandler>> _entryGateHandlers;
    std::vector<Ref<ShopHandler>> _shopHandlers;
    std::vector<Ref<RideHandler>> _rideHandlers;
    std::vector<Ref<DecorHandler>> _decorHandlers;
    std::vector<UnlockerGraphData> _unlockerGraphDatas;
    // Reused by every choice of a place, so a customer's check allocates nothing.
    std::vector<QueueSystem*> _candidates;
};
