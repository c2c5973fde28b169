/*
 * Gives the customer tests a ready scene to derive from. A test calls Build first: it creates the
 * objects, steps one frame so the park data loads, and then gives the gate, ride, shop and
 * decoration their levels. Place assembles what those four have in common, a queue and a cash
 * pile, before it adds the handler itself. The remaining helpers read the scene or step it, so a
 * test typically waits with StepUntil and then looks at the cash, the shelf or the customers.
 */
#pragma once
// A small park for the customer tests: ground with its navigation mesh, one entry gate
// (its keeper at work) and the car zone (a ride with two seats and an attendant, a shop
// and a decoration), the products, the small park tables, and the spawner with two spawn
// and two exit points. The customers are the scene's own template.

#include <string>

#include "content/park/CustomerTemplate.h"
#include "engine/Engine.h"
#include "foundation/AddOns/MovementHandler.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Customer/CustomerManager.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/ParkManager.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/ProductionSystem/StackHandler.h"
#include "park/UI/HI_UIManager.h"
#include "tests/park/Data/ParkDataFixture.h"
#include "tests/support/SceneFixture.h"

class MiniPark : public SceneFixture {
protected:
    // Chooses which places of the car zone start at level 1; the others stay at level 0. The gate
    // has no flag because Build always opens it.
    struct Open {
        bool ride = false, shop = false, decor = false;
    };

    // Must run before the member pointers are used. The order inside matters: objects first, then
    // one frame, then the levels, so that the levels are written after the load and not before it.
    void Build(Open open, int spawnCount) {
        {
            BuildScope scope;
            GameObject* ground = GameObject::Create("Ground");
            ground->transform()->SetPosition({0, -0.5f, 0});
            ground->SetLayer(6);
            // The box is 1 high and its centre lies at y = -0.5, so its top is exactly y = 0, the
            // height of the queue, spawn and exit points. It reaches 30 units from the centre in x
            // and z, which leaves room for the farthest of them, the spawn points at z = -20.
            ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
            GameObject::Create("MovementHandler")->AddComponent<MovementHandler>()->linearCurve =
                AnimationCurve::Linear(0, 0, 1, 1);
            auto* products = GameObject::Create("ProductionManager")->AddComponent<ProductionManager>();
            products->moveTime = 0.2f;
            ProductionItemTypeInfo info;
            info.itemPrefab = Prefab("Package", [] { return GameObject::Create("Package"); });
            products->productionItemInfos.push_back(std::move(info));
            auto* data = GameObject::Create("DataManager")->AddComponent<DataManager>();
            data->themeParkDataSo = SmallParkAsset();

            // The gate's queue runs away from the park towards the spawn points: with a head at z
            // = -8 and three points, they stand at z = -8, -10.5 and -13.
            gate = Place<EntryGateHandler>("Gate", {0, 0, -6}, {0, 0, -8}, {0, 0, -1}, 3);
            ride = Place<RideHandler>("Ride", {-10, 0, 6}, {-6, 0, 6}, {1, 0, 0}, 3);
            // One dummy rider per seat, so this count sets how many seats the ride has.
            for (int i = 0; i < 2; ++i)
                ride->dummyCustomers.emplace_back(GameObject::Create("Rider", ride->transform()));
            ride->exitPoint = GameObject::Create("RideExit", ride->transform())->transform();
            ride->exitPoint->SetPosition({-10, 0, 10.5f});
            shop = Place<ShopHandler>("Shop", {-10, 0, 0}, {-6, 0, 0}, {1, 0, 0}, 3);
            GameObject* shelf = GameObject::Create("Shelf", shop->transform());
            shelf->transform()->SetPosition({-10, 1, 0});
            auto* storage = shelf->AddComponent<ProductStorage>();
            storage->capacity = 4;
            storage->movementCategory = MovementCategory::TimerBased;
            storage->storageContainer = shelf->transform();
            // One default entry is added here although the capacity is 4, so the shelf has a
            // single position info.
            storage->itemPositionInfos.push_back({});
            decor = Place<DecorHandler>("Decor", {-10, 0, -4}, {-6, 0, -4}, {1, 0, 0}, 3);

            GameObject* go = GameObject::Create("Customers");
            customers = go->AddComponent<CustomerManager>();
            customers->customerHandlerPfb = CustomerTemplate::Make();
            customers->customerGapTime = 1.0f;
            customers->spawnCount = spawnCount;
            GameObject* spawns = GameObject::Create("Spawns", go->transform());
            // The order of the two x values is the order of the children, so the first spawn point
            // is the one at x = 4.
            for (float x : {4.0f, -4.0f})
                GameObject::Create("Spawn", spawns->transform())->transform()->SetPosition({x, 0, -20});
            GameObject* exits = GameObject::Create("Exits", go->transform());
            for (float x : {14.0f, -14.0f})
                GameObject::Create("Exit", exits->transform())->transform()->SetPosition({x, 0, -18});
            customers->startingPointsContainer = spawns->transform();
            customers->exitPointsContainer = exits->transform();
            customers->customersPool = GameObject::Create("Pool", go->transform())->transform();
            customers->customersPool->SetPosition({0, 0, -24});
            customers->activeCustomers = GameObject::Create("Active", go->transform())->transform();
            customers->abundantPlatform = GameObject::Create("Spare", go->transform())->transform();
            customers->abundantPlatform->SetPosition({20, 0, 20});

            park = GameObject::Create("ParkManager")->AddComponent<ParkManager>();
            auto* surface = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
            // The mask has only bit 6 set, which is the layer given to the ground above. The two
            // must change together, or the surface no longer picks the ground up.
            surface->layerMask = 1 << 6;
            surface->settings.agentRadius = 0.35f;
        }
        // The first frame loads the park data; then the places take their levels.
        StepFrames(1);
        HI_UIManager::DisplayingSplashScreen = false;
        gate->level = 1;
        gate->UpdateAccordingToLevel();
        ride->level = open.ride ? 1 : 0;
        // The attendant's level is set even when the ride itself stays closed, so opening the ride
        // later in a test needs no second step for him.
        ride->aiLevel = 1;
        ride->UpdateAccordingToLevel();
        ride->UpdateAIAccordingToLevel();
        shop->level = open.shop ? 1 : 0;
        shop->UpdateAccordingToLevel();
        decor->level = open.decor ? 1 : 0;
        decor->UpdateAccordingToLevel();
    }

    // A place at `at` whose queue runs from head along dir, with a pile of two columns.
    template <class T>
    T* Place(const std::string& name, Vector3 at, Vector3 head, Vector3 dir, int points) {
        // The queue points and the cash columns are created before the component that sits on
        // their parent, and the handler comes last, so each component finds its children in place
        // when it is added.
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        GameObject* q = GameObject::Create("Queue", go->transform());
        for (int i = 0; i < points; ++i) {
            Transform* p = GameObject::Create("P" + std::to_string(i), q->transform())->transform();
            // Points are 2.5 units apart. For the ride, with its head at x = -6 and dir along +x,
            // they fall at x = -6, -3.5 and -1.
            p->SetPosition(head + dir * (2.5f * static_cast<float>(i)));
            // Turned against dir, so that whoever waits at a point faces the head of the queue.
            p->SetRotation(Quaternion::LookRotation(dir * -1.0f));
        }
        q->AddComponent<QueueSystem>();
        GameObject* pile = GameObject::Create(name + "Cash", go->transform());
        pile->transform()->SetPosition(at + Vector3{0, 0, 2});
        for (int i = 0; i < 2; ++i)
            GameObject::Create("Column", pile->transform());
        auto* cash = pile->AddComponent<CashContainerHandler>();
        T* t = go->AddComponent<T>();
        // The branch is discarded at compile time for the gate, so EntryGateHandler need not have
        // these two members. Its cash is read through cashContainer() instead, as GateCash does.
        if constexpr (!std::is_same_v<T, EntryGateHandler>) {
            t->rideVehicleType = VehicleType::Car;
            t->cashContainerHandler = cash;
        }
        return t;
    }

    int Cash(const VisitingPoint* p) const { return p->cashContainerHandler->CashValue(); }
    int GateCash() const { return gate->cashContainer()->CashValue(); }
    // Build does not assign productStorage itself, so this reads the reference the shop holds
    // after its own setup.
    ProductStorage* Shelf() const { return shop->productStorage.Get(); }

    // The customers in the park now, in spawn order.
    std::vector<CustomerHandler*> InPark() const {
        // Inactive children are skipped, so a customer object that is parked here but switched off
        // does not count.
        std::vector<CustomerHandler*> out;
        for (Transform* t : customers->activeCustomers->children())
            if (t->gameObject()->activeSelf()) out.push_back(t->GetComponent<CustomerHandler>());
        return out;
    }

    // Steps until the predicate holds or the seconds run out; true when it held.
    template <class F>
    bool StepUntil(F done, float seconds) {
        // The predicate is tested before each step, so one that already holds costs no frame. The
        // test after the loop catches a condition that became true in the very last step.
        for (float t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }

    // Distance on the ground plane; the height difference is ignored, so points at different y can
    // still be at distance 0.
    float Flat(Vector3 a, Vector3 b) const { return Vector2{a.x - b.x, a.z - b.z}.magnitude(); }

    EntryGateHandler* gate = nullptr;
    RideHandler* ride = nullptr;
    ShopHandler* shop = nullptr;
    DecorHandler* decor = nullptr;
    CustomerManager* customers = nullptr;
    ParkManager* park = nullptr;
};
