/*
 * Checks how the park manager picks a queue for a customer, finds places by vehicle, loads the
 * graphs of unlocked zones and switches the warehouse maker. Each test lays out its places first
 * and then calls Open, as nobody hands the places to the manager: it has to find them in the
 * scene. A place is open when its level is above 0, and its room is the number of free queue
 * points, which Leave lowers to a chosen value. Graph loading starts with
 * DataManager::onDataUpdated and needs time to pass before its results can be checked.
 */
#include "park/Gameplay/ParkManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/Engine.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/ProductionSystem/AutoProductMaker.h"
#include "tests/support/SceneFixture.h"

using ZEL::GT::GTComponentGraph;
using ZEL::GT::GTComponentNode;

namespace {
class Registry : public SceneFixture {
protected:
    // Builds a queue as a child of the place. The points exist before the QueueSystem is added, so
    // it can take them from its children.
    static void Points(GameObject* owner, int count) {
        GameObject* q = GameObject::Create("Queue", owner->transform());
        for (int i = 0; i < count; ++i)
            GameObject::Create("P" + std::to_string(i), q->transform());
        q->AddComponent<QueueSystem>();
    }

    // The queue is built before the handler, which is never given it and has to find it among its
    // children. Level 0 makes a locked place. Entry gates belong to no vehicle, so the constexpr
    // branch leaves that field out for them.
    template <class T>
    T* Place(const std::string& name, uint8_t level, int points, VehicleType v = VehicleType::Car,
             Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        Points(go, points);
        T* t = go->AddComponent<T>();
        t->level = level;
        if constexpr (!std::is_same_v<T, EntryGateHandler>) t->rideVehicleType = v;
        return t;
    }

    // Takes points until free are left.
    template <class T>
    void Leave(T* place, int free) {
        // Each pass takes one point: Leave(a, 2) on a queue of five takes three. The target must
        // not be negative, because a full queue stays at 0 and the loop would not end. A target
        // above the present room changes nothing.
        while (place->queueSystem->AvailablePoints() > free)
            place->queueSystem->InitialPoint();
    }

    // Call it once the places are laid out; the tests rely on the manager knowing them from here
    // on.
    ParkManager* Open() {
        BuildScope scope;
        return GameObject::Create("ParkManager")->AddComponent<ParkManager>();
    }
};
}  // namespace

TEST_F(Registry, ANewCustomerLinesUpAtTheOpenGateWithTheMostRoom) {
    EntryGateHandler *a, *b, *c, *locked;
    {
        BuildScope scope;
        a = Place<EntryGateHandler>("A", 1, 5);
        b = Place<EntryGateHandler>("B", 1, 5);
        c = Place<EntryGateHandler>("C", 1, 5);
        locked = Place<EntryGateHandler>("Locked", 0, 10);
    }
    ParkManager* park = Open();
    Leave(a, 2);
    Leave(b, 4);
    Leave(c, 4);
    EXPECT_EQ(park->ToBeLinedUpEntryGate(), b);  // the earliest of the two with 4
    EXPECT_TRUE(park->PointAvailableInEntryQueues());
    Leave(a, 0);
    Leave(b, 0);
    Leave(c, 0);
    // A locked gate is never chosen, however much room it has.
    EXPECT_FALSE(park->PointAvailableInEntryQueues());
    // Asking for a gate when none has room gives null and logs an error, while
    // PointAvailableInEntryQueues answers the same question without needing a gate.
    EXPECT_EQ(park->ToBeLinedUpEntryGate(), nullptr);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Entry Gate Index was not determined"));
    // Neither question takes a point: the locked gate still has all ten.
    EXPECT_EQ(locked->queueSystem->AvailablePoints(), 10);
}

TEST_F(Registry, ALetInCustomerGoesToAnOpenPlaceWithTheMostRoomDrawnEvenly) {
    ShopHandler* shop;
    RideHandler* ride;
    DecorHandler *decor, *closed;
    {
        BuildScope scope;
        shop = Place<ShopHandler>("Shop", 1, 4);
        ride = Place<RideHandler>("Ride", 1, 4);
        decor = Place<DecorHandler>("Decor", 1, 4);
        // With nine free points this one would win every draw if the level were ignored.
        closed = Place<DecorHandler>("Closed", 0, 9, VehicleType::Boat);
    }
    ParkManager* park = Open();
    // The shop is open but has one point less than the other two, so the draw is between the ride
    // and the decoration alone.
    Leave(shop, 2);
    Leave(ride, 3);
    Leave(decor, 3);
    Random::InitState(11);
    std::map<QueueSystem*, int> drawn;
    // GetVisitingQueue only chooses and takes no point, so the room is the same for all 400 draws.
    for (int i = 0; i < 400; ++i)
        ++drawn[park->GetVisitingQueue()];
    // count is used because operator[] would add the missing queue to the map and spoil the
    // comparison with the second run.
    EXPECT_EQ(drawn.count(shop->queueSystem.Get()), 0u);
    EXPECT_EQ(drawn.count(closed->queueSystem.Get()), 0u);
    // An even draw gives 200 of 400 with a standard deviation of 10, so the margin of 40 is four
    // deviations wide.
    EXPECT_NEAR(drawn[ride->queueSystem.Get()], 200, 40);
    EXPECT_NEAR(drawn[decor->queueSystem.Get()], 200, 40);
    // The same seed draws the same places.
    Random::InitState(11);
    std::map<QueueSystem*, int> again;
    for (int i = 0; i < 400; ++i)
        ++again[park->GetVisitingQueue()];
    EXPECT_EQ(again, drawn);
    // Everything full: no place, and nothing to log.
    Leave(shop, 0);
    Leave(ride, 0);
    Leave(decor, 0);
    // Lines logged earlier are dropped, so the count below covers the call on the full park alone.
    // Unlike the gates, a park without room for a visit is not an error.
    log.Clear();
    EXPECT_EQ(park->GetVisitingQueue(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(Registry, PlacesAreFoundByZoneAndAMissingOneIsNamed) {
    {
        BuildScope scope;
        // One ride, one shop and no decoration: the lookups fail for the missing pairs, and the
        // unequal numbers cause the mismatch error checked at the end.
        Place<RideHandler>("CarRide", 1, 2, VehicleType::Car);
        Place<ShopHandler>("BoatShop", 1, 2, VehicleType::Boat);
    }
    ParkManager* park = Open();
    EXPECT_EQ(park->GetRideHandler(VehicleType::Car)->gameObject()->name, "CarRide");
    EXPECT_EQ(park->GetShopHandler(VehicleType::Boat)->gameObject()->name, "BoatShop");
    // The Car ride does not stand in for the Boat one: a missing pair gives null, and the log
    // names both the kind of place and the vehicle.
    EXPECT_EQ(park->GetRideHandler(VehicleType::Boat), nullptr);
    EXPECT_EQ(park->GetDecorHandler(VehicleType::Car), nullptr);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Unable to find Ride Handler of Vehicle Type: Boat"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Unable to find Decor Handler of Vehicle Type: Car"));
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "RideZone Handlers Count mismatched"));
}

TEST_F(Registry, TheZonesOfUnlockedVehiclesLoadTheirGraphsAfterTheDataArrives) {
    AddOns::Prefs::SetArcadeIdlePlayedCount(4);
    PlayerPrefs::SetInt("Car", 1);
    // Values 1 and 2 both count as unlocked, since the Bicycle zone is looked up below. Boat gets
    // no entry and stays locked.
    PlayerPrefs::SetInt("Bicycle", 2);
    std::map<VehicleType, GTComponentNode*> pads;
    {
        BuildScope scope;
        for (VehicleType v : {VehicleType::Car, VehicleType::Boat, VehicleType::Bicycle}) {
            const std::string name(ToString(v));
            GameObject* zone = GameObject::Create("Zone" + name);
            Place<RideHandler>("Ride", 1, 2, v, zone->transform());
            Place<ShopHandler>("Shop", 1, 2, v, zone->transform());
            Place<DecorHandler>("Decor", 1, 2, v, zone->transform());
            if (v == VehicleType::Bicycle) continue;  // a zone whose graph is missing
            GTComponentNode* pad = GameObject::Create("Pad", zone->transform())->AddComponent<GTComponentNode>();
            // The pad and the stored node carry the same id, such as "Car-ride", which is what
            // connects the saved graph to an object in the scene.
            ZEL::GT::GTStoredNodeLoader::Restore(*pad, {name + "-ride"});
            auto asset = std::make_shared<ZEL::GT::ScriptableObjects::GTNodeGraphSO>();
            auto node = std::make_shared<ZEL::GT::Data::GTNodeData>();
            node->SceneID = name + "-ride";
            node->Level = 1;
            node->ID = ZEL::GT::Data::GTNodeData::GeneratedID(node->SceneID, 1);
            asset->Nodes.push_back(node);
            // The graph sits on the zone object, above the ride, shop and decoration. That
            // position is how the manager can tell which vehicle it belongs to.
            auto* graph = zone->AddComponent<GTComponentGraph>();
            graph->SetStoredNodeGraph(asset);
            graph->gtComponentNodes = std::vector<Ref<GTComponentNode>>{pad};
            pads[v] = pad;
        }
        // A graph with no ride below it is no zone's.
        GameObject::Create("Other")->AddComponent<GTComponentGraph>();
    }
    ParkManager* park = Open();
    EXPECT_EQ(AddOns::Prefs::ArcadeIdlePlayedCount(), 5);
    // Car and Boat count. Bicycle has no graph, and the one on "Other" is left out because no ride
    // lies below it.
    ASSERT_EQ(park->unlockerGraphs().size(), 2u);
    // Three zones, two graphs: said, and the registry goes on.
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "RideZone Handlers Count mismatched"));
    DataManager::onDataUpdated.Invoke();
    StepSeconds(0.25f);
    // Loading is delayed: nothing has happened 0.25 s after the event, and at 0.35 s the Car pad
    // is open. A test that checks sooner sees the old state.
    EXPECT_FALSE(pads[VehicleType::Car]->IsUnlockable());
    StepSeconds(0.1f);
    EXPECT_TRUE(pads[VehicleType::Car]->IsUnlockable());
    EXPECT_FALSE(pads[VehicleType::Boat]->IsUnlockable());  // still locked in the race
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "Available Ride Zone: Car"));
    EXPECT_FALSE(log.Contains(LogType::Log, "Available Ride Zone: Boat"));
    // An unlocked zone without a graph is reported as an error and not announced as available, and
    // it does not keep the Car zone from loading.
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Unable to find Graph Component of Type : Bicycle"));
    EXPECT_FALSE(log.Contains(LogType::Log, "Available Ride Zone: Bicycle"));
}

// The race can unlock a vehicle the scene lays out no zone for: the player is told which,
// once per offer, and the zones that are there load as usual.
TEST_F(Registry, AnUnlockedVehicleWithoutARideZoneIsNamed) {
    for (VehicleType v : {VehicleType::Car, VehicleType::Helicopter, VehicleType::Sleigh})
        PlayerPrefs::SetInt(std::string(ToString(v)), 1);
    {
        BuildScope scope;
        // Boat has a zone but is not unlocked, while Helicopter and Sleigh are unlocked without a
        // zone. Only the second kind deserves a warning.
        for (VehicleType v : {VehicleType::Car, VehicleType::Boat}) {
            GameObject* zone = GameObject::Create("Zone" + std::string(ToString(v)));
            Place<RideHandler>("Ride", 1, 2, v, zone->transform());
            Place<ShopHandler>("Shop", 1, 2, v, zone->transform());
            Place<DecorHandler>("Decor", 1, 2, v, zone->transform());
            zone->AddComponent<GTComponentGraph>();
        }
    }
    Open();
    DataManager::onDataUpdated.Invoke();
    // Long enough for the delayed loading, which the test before this one finds done at 0.35 s.
    StepSeconds(0.35f);
    struct Case {
        VehicleType vehicle;
        bool warned;  // unlocked in the race with no zone in the scene
    };
    for (const Case& c :
         {Case{VehicleType::Car, false}, Case{VehicleType::Boat, false}, Case{VehicleType::Helicopter, true},
          Case{VehicleType::Sleigh, true}, Case{VehicleType::Human, false}}) {
        const std::string line =
            "WARNING: No Ride Zone in the park for the unlocked vehicle: " + std::string(ToString(c.vehicle));
        // Comparing with the flag checks both directions: the warning is there where it is due and
        // absent for Car, Boat and Human.
        EXPECT_EQ(log.ContainsExactly(LogType::Warning, line), c.warned) << ToString(c.vehicle);
    }
    // Two lines in all means that neither vehicle is named twice.
    EXPECT_EQ(log.Count(LogType::Warning, "No Ride Zone"), 2);
    EXPECT_TRUE(log.ContainsExactly(LogType::Log, "Available Ride Zone: Car"));
}

TEST_F(Registry, TheWarehouseMakerProducesWhileAnyShopIsOpen) {
    ShopHandler *a, *b;
    AutoProductMaker* maker;
    {
        BuildScope scope;
        a = Place<ShopHandler>("A", 0, 2);
        b = Place<ShopHandler>("B", 0, 2, VehicleType::Boat);
        maker = GameObject::Create("Maker")->AddComponent<AutoProductMaker>();
    }
    ParkManager* park = Open();
    park->storageProductAutoMaker = maker;
    // The tests change the level field directly, so each change is followed by a call that works
    // out the flag again.
    park->CheckStorageMakerStart();
    EXPECT_FALSE(maker->canProduce);
    // Opening one of the two shops is enough, and it is the Boat one, so the Car zone has no
    // special part in this.
    b->level = 1;
    park->CheckStorageMakerStart();
    EXPECT_TRUE(maker->canProduce);
    // The check works both ways: with the last open shop closed, production stops again.
    b->level = 0;
    park->CheckStorageMakerStart();
    EXPECT_FALSE(maker->canProduce);
    (void)a;
}
