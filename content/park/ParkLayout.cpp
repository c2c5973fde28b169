/*
 * Lays out the park as scene objects and collects pointers to them in one Layout. Build runs the
 * steps in a fixed order, from the ground through gates, zones, warehouse and customers to the
 * navigation surface. The small helpers take world positions even when given a parent, while a
 * trigger's centre is local to its object. Zone pieces are placed through Frame, which mirrors
 * west and east. The builders append to the shared lists of Layout as they go, so the order of
 * calls sets the order of those lists. EquipCharacter stands apart and works on a character that
 * already exists.
 */
#include "content/park/ParkLayout.h"

#include <memory>
#include <string>

#include "content/Shapes.h"
#include "content/park/CustomerTemplate.h"
#include "engine/Engine.h"
#include "park/Animation/SetIk.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Customer/CustomerManager.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/ParkManager.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"
#include "park/Player/PlayerController.h"
#include "park/ProductionSystem/AutoProductMaker.h"
#include "park/ProductionSystem/DumpHandler.h"
#include "park/ProductionSystem/ProductStorage.h"
#include "park/ProductionSystem/ProductionManager.h"
#include "park/ProductionSystem/StackHandler.h"
#include "park/ProductionSystem/StackToStorageMover.h"
#include "unlock_graph/GTComponentGraph.h"

namespace ParkLayout {

namespace {
using ZEL::GT::GTComponentGraph;

// [layout] The park runs north (+z) from its gates; the ride zones line an avenue along
// x = 0, their queues reaching out into it.
constexpr float kGateZ = -6.0f;
// The place in this array is also the gate's dataIndex: gate 0 is the middle one, 1 the west and 2
// the east.
constexpr float kGateX[] = {0.0f, -14.0f, 14.0f};
// Two zones to a row, west then east (the rows are in the header).
constexpr float kZoneX = 20.0f;
// The ground runs from behind the customers' spawn to a margin past the back promenade.
constexpr float kGroundSouthZ = -32.0f;
// Follows the number of zones: 17 zones make 9 rows, the last at 8 + 22 * 8 = 184, which puts the
// promenade at 207 and this edge at 223.
constexpr float kGroundNorthZ = kPromenadeZ + 16.0f;
constexpr float kAvenueSouthZ = -18.0f;
constexpr float kAvenueNorthZ = kLastRowZ + kZoneReach;
// Queue points stand farther apart than a customer's move distance, so that every move
// of the line sends the waiting customers on.
constexpr float kQueueSpacing = 2.4f;
// Level with the second row of zones (8 + 22 = 30) but on the avenue's middle line. It is a fixed
// place and does not follow kFirstRowZ or kRowPitch when they change.
constexpr Vector3 kWarehouse{0, 0, 30};
constexpr Vector3 kCharacterStart{0, 0, 4};

const Color kPath{0.85f, 0.8f, 0.68f};
const Color kCash{0.35f, 0.8f, 0.35f};
const Color kSpot{0.95f, 0.95f, 0.5f};
const Color kWorker{0.2f, 0.6f, 0.9f};

using Shapes::Block;

// An obstacle the customers walk round and the character cannot pass.
GameObject* Solid(const std::string& name, Transform* parent, Vector3 at, Vector3 size, Color color,
                  PrimitiveType shape = PrimitiveType::Cube) {
    GameObject* go = Block(name, parent, at, size, color, shape);
    // The layer is what brings the object into the navigation mesh; a plain Block is left out of
    // it. The collider is a box whatever the shape, so a round platform also blocks the corners
    // around it.
    go->SetLayer(kObstacleLayer);
    go->AddComponent<BoxCollider>();
    return go;
}

GameObject* Empty(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    // Sets the world position, so callers give park coordinates and need not subtract the parent's
    // place.
    go->transform()->SetPosition(at);
    return go;
}

// Centre and size are in the object's own space. A caller that knows the world spot has to
// subtract the object's position first, which is enough here because those objects are neither
// turned nor scaled.
BoxCollider* Trigger(GameObject* go, Vector3 centre, Vector3 size) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(centre);
    box->SetSize(size);
    return box;
}

// The given point is where the feet stand; the body is centred 0.9 above it.
GameObject* Figure(const std::string& name, Transform* parent, Vector3 at, Color color) {
    GameObject* go = Empty(name, parent, at);
    Block("Body", go->transform(), at + Vector3{0, 0.9f, 0}, {0.7f, 0.9f, 0.7f}, color, PrimitiveType::Capsule);
    return go;
}

// A pile of four columns of bills in a trigger the character stands in.
CashContainerHandler* Pile(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* go = Empty(name, parent, at);
    for (int i = 0; i < 4; ++i) {
        GameObject* column = GameObject::Create("Column" + std::to_string(i + 1), go->transform());
        // Two by two: i % 2 picks x (-0.3 or 0.3) and i / 2 picks z (-0.2 or 0.2), so column 3,
        // with i = 2, stands at (-0.3, 0.2).
        column->transform()->SetLocalPosition(
            {-0.3f + 0.6f * static_cast<float>(i % 2), 0.0f, -0.2f + 0.4f * static_cast<float>(i / 2)});
        GameObject* bills = Block("Bills", column->transform(), {}, {0.5f, 1.0f, 0.3f}, kCash);
        // Raised by half its height of 1 so that its foot rests on the column's origin. Scaling
        // the column in y then stretches the bills up from the ground instead of both ways.
        bills->transform()->SetLocalPosition({0, 0.5f, 0});
    }
    Trigger(go, {0, 1, 0}, {2.0f, 2.0f, 1.8f});
    return go->AddComponent<CashContainerHandler>();
}

// Points from the head outwards along dir, each facing back along the line.
QueueSystem* Queue(Transform* parent, Vector3 head, Vector3 dir, int count, Layout& layout) {
    // The direction must have length 1, or the points would not stand kQueueSpacing apart. Point0
    // is the head; with 5 points the last one is 4 * 2.4 = 9.6 behind it. Each point also goes
    // into the layout's list of places the customers walk to.
    GameObject* go = Empty("Queue", parent, head);
    for (int i = 0; i < count; ++i) {
        GameObject* point = Empty("Point" + std::to_string(i), go->transform(), head + dir * (kQueueSpacing * i));
        point->transform()->SetRotation(Quaternion::LookRotation(dir * -1.0f));
        layout.queuePoints.push_back(point->transform());
    }
    return go->AddComponent<QueueSystem>();
}

// The progress sign over a place's head point and its fill.
struct Mark {
    GameObject* mark;
    Image* fill;
};
Mark ProcessingMark(Transform* parent, Vector3 at) {
    GameObject* mark = Block("ProcessingMark", parent, at, {0.5f, 0.5f, 0.5f}, kSpot, PrimitiveType::Sphere);
    auto* fill = GameObject::CreateUI("Fill", mark->transform())->AddComponent<Image>();
    fill->fillMethod = Image::FillMethod::Radial360;
    return {mark, fill};
}

// [gates]
void BuildGate(int index, Layout& layout) {
    const float gx = kGateX[index];
    GameObject* go = Empty("EntryGate" + std::to_string(index), nullptr, {gx, 0, kGateZ});
    auto* gate = go->AddComponent<EntryGateHandler>();
    gate->dataIndex = static_cast<uint8_t>(index);
    // The character lets customers in standing beside the head of the line.
    const Vector3 spot{gx + 3.8f, 0, kGateZ - 2.0f};
    // The trigger belongs to the gate object but lies beside it, so the world spot is turned into
    // a local offset: for gate 0, (3.8, 0, -8) minus (0, 0, -6), plus 1 up, gives (3.8, 1, -2).
    Trigger(go, spot - go->transform()->position() + Vector3{0, 1, 0}, {1.8f, 2.0f, 1.8f});

    GameObject* art = Empty("Art", go->transform(), {gx, 0, kGateZ});
    const Color red{0.8f, 0.3f, 0.3f};
    Solid("PostLeft", art->transform(), {gx - 2.6f, 2, kGateZ}, {0.5f, 4, 0.5f}, red);
    Solid("PostRight", art->transform(), {gx + 2.6f, 2, kGateZ}, {0.5f, 4, 0.5f}, red);
    Block("Top", art->transform(), {gx, 4.2f, kGateZ}, {5.7f, 0.6f, 0.7f}, red);
    gate->artTransform = art->transform();
    gate->aiTrans = Figure("GateKeeper", go->transform(), {gx - 1.6f, 0, kGateZ - 1.6f}, kWorker)->transform();
    gate->playerProcessingSpot = Block("ProcessingSpot", go->transform(), spot + Vector3{0, 0.02f, 0},
                                       {1.6f, 0.04f, 1.6f}, kSpot, PrimitiveType::Cylinder);
    const Mark mark = ProcessingMark(go->transform(), {gx, 3.2f, kGateZ - 2.5f});
    gate->processingMark = mark.mark;
    gate->processingFill = mark.fill;
    Queue(go->transform(), {gx, 0, kGateZ - 2.5f}, {0, 0, -1}, 5, layout);
    // Inside the park, 4 north of the processing spot. The gate's trigger covers z -8.9 to -7.1
    // and the pile's -4.9 to -3.1, so the character cannot stand in one spot that is the centre of
    // both jobs.
    CashContainerHandler* pile = Pile("GateCash", go->transform(), {gx + 3.8f, 0, kGateZ + 2.0f});
    layout.gates.push_back(gate);
    layout.gatePiles.push_back(pile);
    // Gate piles are listed twice, on their own and in the common list, where they come first
    // because Build makes the gates before the zones.
    layout.piles.push_back(pile);
}

// [ride zones] Built in the zone's own frame: u runs from the places towards the avenue,
// v along it.
struct Frame {
    Vector3 origin;
    float side;  // +1 west of the avenue, -1 east of it
    // Multiplying u by side mirrors a zone across the avenue. In the first row At(-6, 2) is x =
    // -20 - 6 = -26 on the west and 20 + 6 = 26 on the east, with z = 10 for both. Negative u
    // leads away from the avenue. The height is used as given, without the origin's y.
    Vector3 At(float u, float v, float y = 0.0f) const { return {origin.x + side * u, y, origin.z + v}; }
    Vector3 Out() const { return {side, 0, 0}; }
};

// Fills in z.ridePile besides returning the ride, so it has to run before BuildZone reads that
// field. Everything is placed through the frame, which lets one set of numbers serve both sides.
RideHandler* BuildRide(const Frame& f, VehicleType v, Transform* zone, Layout& layout, Zone& z) {
    GameObject* go = Empty("Ride", zone, f.At(-6, 2));
    auto* ride = go->AddComponent<RideHandler>();
    ride->rideVehicleType = v;
    ride->processTime = 1.5f;
    const Vector3 spot = f.At(-3, -1.2f);
    // The subtraction also carries the mirroring: the offset in x is +3 in a west zone and -3 in
    // an east one, with -3.2 in z for both.
    Trigger(go, spot - go->transform()->position() + Vector3{0, 1, 0}, {1.8f, 2.0f, 1.8f});

    const Color body{0.3f, 0.45f, 0.85f};
    GameObject* art = Empty("Art", go->transform(), f.At(-6, 2));
    Solid("Platform", art->transform(), f.At(-6, 2, 0.3f), {5, 0.6f, 5}, body, PrimitiveType::Cylinder);
    Block("Pole", art->transform(), f.At(-6, 2, 2.0f), {0.4f, 2.8f, 0.4f}, {0.9f, 0.9f, 0.9f}, PrimitiveType::Cylinder);
    Block("Canopy", art->transform(), f.At(-6, 2, 3.6f), {4.4f, 0.4f, 4.4f}, {0.9f, 0.4f, 0.3f},
          PrimitiveType::Cylinder);
    ride->artTransform = art->transform();
    // The second ride exists in the car zone alone; in the others the field keeps its default, so
    // code that uses it has to allow for that.
    if (v == VehicleType::Car)
        ride->secondRide = Block("SecondRide", go->transform(), f.At(-10, 2, 0.25f), {2.4f, 0.5f, 2.4f},
                                 {0.55f, 0.7f, 0.95f}, PrimitiveType::Cylinder);
    for (int seat = 0; seat < 2; ++seat) {
        // Seats lie 1.2 to either side of the ride's middle, at u = -7.2 and -4.8.
        GameObject* rider = Figure("Rider" + std::to_string(seat + 1), go->transform(),
                                   f.At(-6.0f + (seat == 0 ? -1.2f : 1.2f), 2, 0.6f), {0.85f, 0.35f, 0.55f});
        ride->dummyCustomers.emplace_back(rider);
    }
    GameObject* exit = Empty("RideExit", go->transform(), f.At(-6, 5.8f));
    exit->transform()->SetRotation(Quaternion::LookRotation(f.Out()));
    ride->exitPoint = exit->transform();
    // Ride exits enter the list in zone order, ahead of the park's own exits that BuildCustomers
    // adds later.
    layout.exitPoints.push_back(exit->transform());
    ride->aiTrans = Figure("RideAttendant", go->transform(), f.At(-3.8f, -1.8f), kWorker)->transform();
    ride->playerProcessingSpot = Block("ProcessingSpot", go->transform(), spot + Vector3{0, 0.02f, 0},
                                       {1.6f, 0.04f, 1.6f}, kSpot, PrimitiveType::Cylinder);
    const Mark mark = ProcessingMark(go->transform(), f.At(-2.2f, 2, 3.0f));
    ride->processingMark = mark.mark;
    ride->processingFill = mark.fill;
    Queue(go->transform(), f.At(-2.2f, 2), f.Out(), 4, layout);
    z.ridePile = Pile("RideCash", go->transform(), f.At(-2.6f, 5.6f));
    ride->cashContainerHandler = z.ridePile;
    return ride;
}

// One shelf ties the shop together: the shop hands out from it and the mover fills it. Like
// BuildRide, this also writes into the zone, setting its mover and shop pile.
ShopHandler* BuildShop(const Frame& f, VehicleType v, Transform* zone, Layout& layout, Zone& z) {
    GameObject* go = Empty("Shop", zone, f.At(-6, -6));
    auto* shop = go->AddComponent<ShopHandler>();
    shop->rideVehicleType = v;
    GameObject* art = Empty("Art", go->transform(), f.At(-6, -6));
    Solid("Counter", art->transform(), f.At(-6, -6, 0.6f), {3.2f, 1.2f, 2.2f}, {0.95f, 0.75f, 0.3f});
    Block("Awning", art->transform(), f.At(-6, -6, 2.6f), {3.6f, 0.2f, 2.6f}, {0.9f, 0.4f, 0.5f});
    shop->artTransform = art->transform();
    GameObject* stock = Empty("Stock", go->transform(), f.At(-6, -6));
    Block("Crate", stock->transform(), f.At(-7.2f, -6.7f, 1.45f), {0.5f, 0.5f, 0.5f}, {0.6f, 0.45f, 0.3f});
    shop->stockParent = stock;

    // The shelf the customers take from: no trigger, they ask it themselves.
    GameObject* shelfGo = Empty("Shelf", go->transform(), f.At(-6, -6, 1.2f));
    GameObject* rack = GameObject::Create("Rack", shelfGo->transform());
    auto* shelf = shelfGo->AddComponent<ProductStorage>();
    // Must agree with the number of item places added below; raising one without the other leaves
    // items without a place or places without use.
    shelf->capacity = 6;
    shelf->maxAllowedCapacity = true;
    shelf->movementCategory = MovementCategory::TimerBased;
    shelf->movementType = MovementType::Bezier;
    shelf->storageContainer = rack->transform();
    // Three across and two deep: i % 3 gives x of -0.9, 0 or 0.9 and i / 3 gives z of -0.4 or 0.4,
    // so i = 4 lands at (0, 0.25, 0.4).
    for (int i = 0; i < 6; ++i)
        shelf->itemPositionInfos.push_back(
            {{-0.9f + 0.9f * static_cast<float>(i % 3), 0.25f, -0.4f + 0.8f * static_cast<float>(i / 3)},
             Vector3::one(),
             Quaternion::identity()});
    shop->productStorage = shelf;

    // The character refills the shelf standing behind the counter.
    GameObject* refill = Empty("Refill", go->transform(), f.At(-6, -8.8f));
    Trigger(refill, {0, 1, 0}, {2.2f, 2.0f, 1.6f});
    Block("RefillSpot", refill->transform(), f.At(-6, -8.8f, 0.02f), {1.8f, 0.04f, 1.2f}, kSpot);
    auto* mover = refill->AddComponent<StackToStorageMover>();
    // The same shelf the shop was given, so what the character puts down here is what the
    // customers take.
    mover->productStorage = shelf;
    mover->movementCategory = MovementCategory::TimerBased;
    mover->movementType = MovementType::Bezier;
    mover->overrideIterationTime = true;
    mover->iterationTime = 0.2f;
    z.mover = mover;

    Queue(go->transform(), f.At(-3.6f, -6), f.Out(), 3, layout);
    // The zone's farthest point south: 9.4 plus half the trigger's depth of 1.8 is 10.3, inside
    // kZoneReach of 11. A pile moved farther out needs a larger reach, on which the avenue's and
    // the promenade's places depend.
    z.shopPile = Pile("ShopCash", go->transform(), f.At(-2.8f, -9.4f));
    shop->cashContainerHandler = z.shopPile;
    return shop;
}

// Has no trigger, attendant or pile of its own, just art and a queue, so it needs nothing from the
// zone but its frame.
DecorHandler* BuildDecor(const Frame& f, VehicleType v, Transform* zone, Layout& layout) {
    GameObject* go = Empty("Decor", zone, f.At(-6, 10));
    auto* decor = go->AddComponent<DecorHandler>();
    decor->rideVehicleType = v;
    GameObject* art = Empty("Art", go->transform(), f.At(-6, 10));
    Solid("Plinth", art->transform(), f.At(-6, 10, 0.3f), {2.0f, 0.6f, 2.0f}, {0.7f, 0.7f, 0.75f},
          PrimitiveType::Cylinder);
    Block("Statue", art->transform(), f.At(-6, 10, 1.5f), {1.4f, 1.4f, 1.4f}, {0.95f, 0.6f, 0.2f},
          PrimitiveType::Sphere);
    decor->artTransform = art->transform();
    Queue(go->transform(), f.At(-3.4f, 10), f.Out(), 3, layout);
    return decor;
}

void BuildZone(size_t index, VehicleType v, Layout& layout) {
    const bool west = index % 2 == 0;
    // Integer division pairs the zones: index 4 and 5 both give row 2, at 8 + 22 * 2 = 52, west
    // and east. With 17 zones the last, index 16, stands alone on the west side at 184.
    const float rowZ = kFirstRowZ + kRowPitch * static_cast<float>(index / 2);
    const Frame f{{west ? -kZoneX : kZoneX, 0, rowZ}, west ? 1.0f : -1.0f};
    const std::string name(ToString(v));
    GameObject* root = Empty("Zone" + name, nullptr, f.At(0, 0));
    Zone z;
    z.vehicle = v;
    // The zone's unlock graph; its pads (ParkPads) bring its asset and its nodes.
    z.graph = root->AddComponent<GTComponentGraph>();
    z.graph->gtComponentNodes = std::vector<Ref<ZEL::GT::GTComponentNode>>{};
    z.ride = BuildRide(f, v, root->transform(), layout, z);
    z.shop = BuildShop(f, v, root->transform(), layout, z);
    z.decor = BuildDecor(f, v, root->transform(), layout);
    // Both pointers were set inside BuildRide and BuildShop, so these lines must stay after them.
    // The zone is copied into the list last, and a field set on z afterwards would not reach the
    // layout.
    layout.piles.push_back(z.ridePile);
    layout.piles.push_back(z.shopPile);
    layout.zones.push_back(z);
}

// [products]
ProductionManager* BuildProducts() {
    auto* products = GameObject::Create("ProductionManager")->AddComponent<ProductionManager>();
    products->moveTime = 0.35f;
    products->triggerStayIterationTime = 0.3f;
    // The park has a single product. Its height gap of 0.5 is also the step between the levels of
    // the warehouse rack, so a change here should be carried over there.
    ProductionItemTypeInfo package;
    package.productionItemType = ProductionItemType::Package;
    package.heightGap = 0.5f;
    package.needIK = true;
    package.itemPrefab = Prefab("Package", [] {
        GameObject* item = GameObject::Create("Package");
        Block("Box", item->transform(), {}, {0.45f, 0.4f, 0.45f}, {0.65f, 0.45f, 0.25f});
        return item;
    });
    products->productionItemInfos.push_back(std::move(package));
    return products;
}

void BuildWarehouse(Layout& layout) {
    GameObject* house = Empty("Warehouse", nullptr, kWarehouse);
    Solid("Building", house->transform(), kWarehouse + Vector3{0, 1.5f, 1.2f}, {5, 3, 4}, {0.6f, 0.55f, 0.5f});
    // The character stands before the rack to take the packages.
    GameObject* shelfGo = Empty("WarehouseShelf", house->transform(), kWarehouse + Vector3{0, 0, -2.4f});
    Trigger(shelfGo, {0, 1, 0}, {2.6f, 2.0f, 1.6f});
    GameObject* rack = GameObject::Create("Rack", shelfGo->transform());
    // Puts the rack between the character and the building: the shelf's trigger ends 1.6 south of
    // the warehouse's centre, the rack stands 1.2 south of it and the building's front wall is at
    // 0.8.
    rack->transform()->SetLocalPosition({0, 0, 1.2f});
    auto* shelf = shelfGo->AddComponent<ProductStorage>();
    shelf->capacity = 12;
    shelf->maxAllowedCapacity = true;
    shelf->movementCategory = MovementCategory::TimerBased;
    shelf->movementType = MovementType::Bezier;
    shelf->storageContainer = rack->transform();
    // Four across and three high, as many as the capacity: i = 11 gives x = -1.2 + 0.8 * 3 = 1.2
    // and y = 0.3 + 0.5 * 2 = 1.3.
    for (int i = 0; i < 12; ++i)
        shelf->itemPositionInfos.push_back(
            {{-1.2f + 0.8f * static_cast<float>(i % 4), 0.3f + 0.5f * static_cast<float>(i / 4), 0.0f},
             Vector3::one(),
             Quaternion::identity()});
    layout.warehouse = shelf;
    // The maker finds the shelf on its parent, the warehouse.
    auto* maker = GameObject::Create("PackageMaker", house->transform())->AddComponent<AutoProductMaker>();
    maker->productionTimer = 1.2f;
    maker->scaleUpTime = 0.4f;
    // Nothing is produced until something starts the maker, which is why it is handed out through
    // the layout and the registry.
    maker->startProductionOnAwake = false;
    layout.warehouseMaker = maker;

    // A root object of its own, 4.5 east of the shelf. The two triggers, 2.6 and 1.6 wide, leave
    // 2.4 between them, so the character never takes and dumps at once.
    GameObject* dumpGo = Empty("Dump", nullptr, kWarehouse + Vector3{4.5f, 0, -2.4f});
    Trigger(dumpGo, {0, 1, 0}, {1.6f, 2.0f, 1.6f});
    GameObject* bin =
        Block("Bin", dumpGo->transform(), kWarehouse + Vector3{5.8f, 0.6f, -1.2f}, {1, 1.2f, 1}, {0.3f, 0.3f, 0.3f});
    auto* dump = dumpGo->AddComponent<DumpHandler>();
    dump->dumpPoint = bin->transform();
    layout.dump = dump;
}

// [customers]
CustomerManager* BuildCustomers(Layout& layout) {
    GameObject* go = Empty("Customers", nullptr, {});
    auto* customers = go->AddComponent<CustomerManager>();
    customers->customerHandlerPfb = CustomerTemplate::Make();
    customers->customerGapTime = 3.0f;
    customers->spawnCount = 60;
    GameObject* spawns = Empty("SpawnPoints", go->transform(), {});
    for (float x : {-5.0f, 5.0f})
        Empty("Spawn", spawns->transform(), {x, 0, -27});
    // These points have to stay on the ground, which reaches 38 to each side and south to z = -32.
    // Spawn points are kept by the manager alone, while exits also join the layout's list.
    GameObject* exits = Empty("ExitPoints", go->transform(), {});
    for (float x : {-32.0f, 32.0f}) {
        GameObject* exit = Empty("Exit", exits->transform(), {x, 0, -26});
        layout.exitPoints.push_back(exit->transform());
    }
    customers->startingPointsContainer = spawns->transform();
    customers->exitPointsContainer = exits->transform();
    customers->customersPool = Empty("Pool", go->transform(), {0, 0, -24})->transform();
    customers->activeCustomers = Empty("Active", go->transform(), {})->transform();
    customers->abundantPlatform = Empty("SparePlatform", go->transform(), {0, 0, -30})->transform();
    return customers;
}

// Centred between its two ends and 1 thick with its middle at -0.5, so the walking surface is
// exactly y = 0, the height the rest of the park is placed from. The avenue and plaza are thin
// coverings that stay off the ground layer and so out of the navigation mesh.
void BuildGround() {
    const float groundZ = (kGroundSouthZ + kGroundNorthZ) * 0.5f;
    GameObject* ground =
        Block("Ground", nullptr, {0, -0.5f, groundZ}, {76, 1, kGroundNorthZ - kGroundSouthZ}, {0.42f, 0.7f, 0.35f});
    ground->SetLayer(kGroundLayer);
    ground->AddComponent<BoxCollider>();
    Block("Avenue", nullptr, {0, 0.01f, (kAvenueSouthZ + kAvenueNorthZ) * 0.5f},
          {10, 0.02f, kAvenueNorthZ - kAvenueSouthZ}, kPath);
    Block("Plaza", nullptr, {0, 0.01f, -20}, {44, 0.02f, 20}, kPath);
}

NavMeshSurface* BuildNavigation() {
    auto* surface = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
    // A bit mask: layers 6 and 7 give 64 + 128 = 192. An object on another layer neither carries
    // nor blocks the customers' paths.
    surface->layerMask = (1 << kGroundLayer) | (1 << kObstacleLayer);
    surface->settings.agentRadius = 0.5f;
    surface->settings.agentHeight = 2.0f;
    surface->settings.agentClimb = 0.3f;
    // The agent's radius of 0.5 is two of these cells and its height of 2 is ten of the vertical
    // ones. Larger cells build faster but narrow the gaps the customers can pass.
    surface->settings.voxelSize = 0.25f;
    surface->settings.voxelHeight = 0.2f;
    surface->settings.maxAgents = 256;
    return surface;
}
}  // namespace

// The order matters in places: gates come before zones so that their piles lead the list, and the
// warehouse before the registry, which is given its maker. The pointers returned refer to objects
// that the scene holds.
Layout Build() {
    Layout layout;
    BuildGround();
    layout.products = BuildProducts();
    for (int i = 0; i < 3; ++i)
        BuildGate(i, layout);
    for (size_t i = 0; i < kZones.size(); ++i)
        BuildZone(i, kZones[i], layout);
    BuildWarehouse(layout);
    layout.customers = BuildCustomers(layout);
    layout.registry = GameObject::Create("ParkManager")->AddComponent<ParkManager>();
    layout.registry->storageProductAutoMaker = layout.warehouseMaker;
    layout.navigation = BuildNavigation();
    return layout;
}

// Meant to run once for a character, since each call adds another stack, another pair of hand
// targets and another holder.
void EquipCharacter(PlayerController& player) {
    Transform* root = player.transform();
    // The character starts inside the gates, the first ride zones on either hand.
    root->SetPosition(kCharacterStart);
    GameObject* holder = GameObject::Create("StackHolder", root);
    holder->transform()->SetLocalPosition({0, 1.1f, 0.6f});
    GameObject* container = GameObject::Create("StackContainer", root);
    container->transform()->SetLocalPosition({0, 0, 0.6f});
    auto* stack = player.gameObject()->AddComponent<StackHandler>();
    stack->playerType = PlayerType::Player;
    // Equal to the capacity of a shop's shelf, so one full load fills an empty shelf.
    stack->stackCapacity = 6;
    stack->stackGap = 0.02f;
    stack->stackHolder = holder->transform();
    stack->stackContainer = container->transform();
    stack->doWobbling = true;
    stack->showMax = true;
    // Both hands on the carried packages: the body's animator runs an IK pass.
    Animator* animator = player.gameObject()->GetComponentInChildren<Animator>(true);
    // Without an animator the character can still carry; just the hand placement is skipped.
    if (!animator) return;
    if (AnimatorControllerRef controller = animator->runtimeAnimatorController()) {
        // Changes a copy, because a controller may be shared by several animators and the IK pass
        // is wanted for this one alone.
        auto withHands = std::make_shared<AnimatorController>(*controller);
        if (!withHands->layers.empty()) withHands->layers[0].ikPass = true;
        animator->SetRuntimeAnimatorController(withHands);
    }
    auto* hands = animator->gameObject()->AddComponent<SetIk>();
    hands->anim = animator;
    // The targets are children of the holder, so the hands follow wherever it goes. They stand 0.6
    // apart, a little wider than the package's 0.45.
    GameObject* left = GameObject::Create("LeftHand", holder->transform());
    left->transform()->SetLocalPosition({-0.3f, 0.1f, 0});
    GameObject* right = GameObject::Create("RightHand", holder->transform());
    right->transform()->SetLocalPosition({0.3f, 0.1f, 0});
    hands->leftHandIk = left->transform();
    hands->rightHandIk = right->transform();
}

}  // namespace ParkLayout
