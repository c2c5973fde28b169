/*
 * Opens the park scene and checks the layout it builds: how far apart the customers' points stand,
 * whether they lie on the navigation mesh, whether each vehicle has a whole ride zone, and whether
 * the first zones keep their places. Each test starts with Open, which loads the scene and hands
 * back the record whose layout the checks read. The zone tests look handlers up through
 * ParkManager, so they also cover the registration there and not just the objects in the scene.
 */
#include "content/park/ParkLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/park/CustomerTemplate.h"
#include "content/park/ParkScene.h"
#include "engine/Engine.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Customer/CustomerManager.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/ParkManager.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/ProductionSystem/AutoProductMaker.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "tests/support/SceneFixture.h"
#include "unlock_graph/GTComponentGraph.h"

namespace {
class ParkLayoutTest : public SceneFixture {
protected:
    // Registers the scene with its options first and then loads it by index, since the load needs
    // a registered scene. The result is a reference, so the tests read the live objects and not a
    // copy.
    ParkScene::Scene& Open() {
        ParkScene::Options o;
        o.monetization = false;
        ParkScene::Register(o);
        SceneManager::LoadSceneImmediately(ParkScene::kSceneIndex);
        return ParkScene::Current();
    }

    // The move distance the customers' tree walks by, read from a customer.
    float MoveDistance() {
        // The distance comes from an instance of the customer template, not from a number repeated
        // here, so a change to the tree's variable moves the test's limit with it. The instance is
        // destroyed once the value has been read.
        GameObject* customer = Instantiate(CustomerTemplate::Make());
        const float d = customer->GetComponent<BehaviourTree>()->GetVariable<float>("moveDistance").value();
        Object::Destroy(customer);
        return d;
    }
};

// Distance on the ground plane, with height left out: (0, 5, 0) and (3, 0, 4) are 5 apart.
float Flat(Vector3 a, Vector3 b) {
    return Vector2{a.x - b.x, a.z - b.z}.magnitude();
}

// Climbs from the transform to its root and puts each parent's name in front, which gives a path
// such as "Root/Gate/Point". It serves the failure messages, where a bare name could fit several
// points.
std::string Where(const Transform* t) {
    std::string path = t->gameObject()->name;
    for (const Transform* p = t->parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path;
}
}  // namespace

// A customer is sent on only once its target has moved its move distance: two points
// closer than that would leave it standing, waiting for a walk that never comes.
TEST_F(ParkLayoutTest, QueueAndExitPointsStandFartherApartThanACustomersMoveDistance) {
    ParkScene::Scene& park = Open();
    const float moveDistance = MoveDistance();
    // With a distance of zero the pair checks below would pass for any two points that do not
    // coincide.
    ASSERT_GT(moveDistance, 0.0f);
    // A copy, so that appending the exit points leaves the layout's own list as it is.
    std::vector<Transform*> points = park.layout.queuePoints;
    points.insert(points.end(), park.layout.exitPoints.begin(), park.layout.exitPoints.end());
    // Guards against a nearly empty list, for which the loops below would pass while checking next
    // to nothing.
    ASSERT_GT(points.size(), 30u);
    // Each pair is taken once. Starting j at i + 1 also keeps a point from being compared with
    // itself, which would give 0 and fail.
    for (size_t i = 0; i < points.size(); ++i)
        for (size_t j = i + 1; j < points.size(); ++j)
            EXPECT_GT(Flat(points[i]->position(), points[j]->position()), moveDistance)
                << Where(points[i]) << " and " << Where(points[j]);
}

TEST_F(ParkLayoutTest, EveryPointACustomerWalksToLiesOnTheNavigationMesh) {
    ParkScene::Scene& park = Open();
    ASSERT_TRUE(NavMesh::isBuilt());
    EXPECT_GT(NavMesh::polygonCount(), 0);
    std::vector<Transform*> points = park.layout.queuePoints;
    points.insert(points.end(), park.layout.exitPoints.begin(), park.layout.exitPoints.end());
    // The spawn points are the children of the customers' container, so one added there is covered
    // without a change here.
    for (Transform* spawn : park.layout.customers->startingPointsContainer->children())
        points.push_back(spawn);
    for (Transform* p : points) {
        NavMeshHit hit;
        // The sample may find mesh up to 1 unit away, and the next check then narrows that to 0.05
        // on the ground plane. A point 0.3 outside the mesh's edge is found here but fails there.
        // The ASSERT comes first because hit is worth reading only after a successful sample.
        ASSERT_TRUE(NavMesh::SamplePosition(p->position(), hit, 1.0f)) << Where(p);
        EXPECT_LT(Flat(hit.position, p->position()), 0.05f) << Where(p);
    }
}

// Every vehicle the race can unlock has its zone, whole, and only one.
TEST_F(ParkLayoutTest, EveryVehicleHasAWholeRideZone) {
    ParkScene::Scene& park = Open();
    // Read right after the load, so a mismatch reported while the scene was built shows up before
    // the counts below.
    EXPECT_FALSE(log.Contains(LogType::Error, "RideZone Handlers Count mismatched"));
    ParkManager* registry = ParkManager::Instance.Get();
    ASSERT_TRUE(registry);
    EXPECT_EQ(registry->rides().size(), static_cast<size_t>(kVehicleTypeCount));
    EXPECT_EQ(registry->shops().size(), static_cast<size_t>(kVehicleTypeCount));
    EXPECT_EQ(registry->decorations().size(), static_cast<size_t>(kVehicleTypeCount));
    EXPECT_EQ(registry->unlockerGraphs().size(), static_cast<size_t>(kVehicleTypeCount));
    EXPECT_EQ(registry->entryGates().size(), 3u);
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        const auto v = static_cast<VehicleType>(i);
        SCOPED_TRACE(ToString(v));
        int zones = 0;
        // Counted over the whole list, because GetRideHandler hands back a single handler and
        // could not reveal a second zone for the same vehicle.
        for (const Ref<RideHandler>& r : registry->rides())
            zones += r->rideVehicleType == v ? 1 : 0;
        EXPECT_EQ(zones, 1);
        RideHandler* ride = registry->GetRideHandler(v);
        // These are ASSERTs because the lines below dereference the ride and the shop; a missing
        // one ends the test instead of crashing it.
        ASSERT_TRUE(ride);
        ASSERT_TRUE(registry->GetShopHandler(v));
        EXPECT_TRUE(registry->GetDecorHandler(v));
        EXPECT_EQ(ride->dummyCustomers.size(), 2u);
        EXPECT_TRUE(ride->exitPoint);
        EXPECT_TRUE(ride->cashContainerHandler);
        EXPECT_TRUE(registry->GetShopHandler(v)->productStorage);
        EXPECT_TRUE(registry->GetShopHandler(v)->cashContainerHandler);
        // The graph of the zone is the one over its own ride.
        ZEL::GT::GTComponentGraph* graph = registry->GraphCompOfType(v);
        ASSERT_TRUE(graph);
        // Compared by pointer: a graph placed over another zone would find a RideHandler too, but
        // not this one.
        EXPECT_EQ(graph->GetComponentInChildren<RideHandler>(true), ride);
    }
    EXPECT_TRUE(registry->storageProductAutoMaker);
    EXPECT_TRUE(park.layout.warehouseMaker->hasStorage());
    // Checked last, so it also covers errors logged by the lookups above.
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

// The zones a saved park and the tutorial know stay where they were as zones are added:
// the first rows keep their vehicles, and no two zones share a row's side.
TEST_F(ParkLayoutTest, ZonesKeepTheirPlacesAlongTheAvenue) {
    ParkScene::Scene& park = Open();
    struct Kept {
        VehicleType vehicle;
        Vector3 ride;  // where its ride stands
    };
    // The rides stand in rows at z 10, 32 and 54, with x -26 on one side of the avenue and 26 on
    // the other. Sleigh is the one vehicle of the third row that is pinned here.
    for (const Kept& k : {Kept{VehicleType::Car, {-26, 0, 10}}, Kept{VehicleType::Boat, {26, 0, 10}},
                          Kept{VehicleType::Human, {-26, 0, 32}}, Kept{VehicleType::HoverBoard, {26, 0, 32}},
                          Kept{VehicleType::Sleigh, {-26, 0, 54}}}) {
        RideHandler* ride = ParkManager::Instance->GetRideHandler(k.vehicle);
        ASSERT_TRUE(ride) << ToString(k.vehicle);
        EXPECT_LT(Flat(ride->transform()->position(), k.ride), 0.01f) << ToString(k.vehicle);
    }
    // The pinned rows are 22 apart and the two sides 52, so a limit of 20 lets neighbours pass,
    // while two zones on the same side of one row are about 0 apart and fail.
    for (size_t i = 0; i < park.layout.zones.size(); ++i)
        for (size_t j = i + 1; j < park.layout.zones.size(); ++j)
            EXPECT_GT(Flat(park.layout.zones[i].ride->transform()->position(),
                           park.layout.zones[j].ride->transform()->position()),
                      20.0f)
                << ToString(park.layout.zones[i].vehicle) << " and " << ToString(park.layout.zones[j].vehicle);
}
