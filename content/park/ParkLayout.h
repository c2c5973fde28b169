#pragma once
// The park's grounds as the scene holds them: the walkable ground, three entry gates with
// their queues and cash piles, a ride zone for each of the race's vehicles (a ride with
// seats, an exit point and a pile, a shop with its shelf, the mover the character refills
// it through and a pile, a decoration; each with its queue), the warehouse with its maker
// and the dump, the customers' spawner with its spawn and exit points, the registry, the
// product settings, the navigation mesh built from the ground and the obstacles. The
// unlock pads are ParkPads'.

#include <array>
#include <vector>

#include "foundation/VehicleType.h"

class AutoProductMaker;
class CashContainerHandler;
class CustomerManager;
class DecorHandler;
class DumpHandler;
class EntryGateHandler;
class NavMeshSurface;
class ParkManager;
class PlayerController;
class ProductStorage;
class ProductionManager;
class RideHandler;
class ShopHandler;
class StackToStorageMover;
class Transform;
namespace ZEL::GT {
class GTComponentGraph;
}

namespace ParkLayout {

// The park's walkable ground and its solid obstacles: the navigation mesh is built from
// these two layers alone.
inline constexpr int kGroundLayer = 6;
inline constexpr int kObstacleLayer = 7;

// The ride zones laid out, one for each vehicle of the race: the starting vehicles first,
// the car zone (the tutorial's first ride) leading, then the others in the race's order.
// A zone's place in the list is its place along the avenue, so new zones go at the end.
inline constexpr std::array<VehicleType, kVehicleTypeCount> kZones{
    VehicleType::Car,      VehicleType::Boat,      VehicleType::Human,      VehicleType::HoverBoard,
    VehicleType::Sleigh,   VehicleType::Bicycle,   VehicleType::Helicopter, VehicleType::Glider,
    VehicleType::Drill,    VehicleType::KayakBoat, VehicleType::Bulldozer,  VehicleType::SpikesCar,
    VehicleType::SnowBike, VehicleType::Roller,    VehicleType::FireTruck,  VehicleType::MonsterTruck,
    VehicleType::Submarine};

// A row of two zones every kRowPitch metres up the avenue.
inline constexpr float kFirstRowZ = 8.0f;
inline constexpr float kRowPitch = 22.0f;
inline constexpr size_t kRows = (kZones.size() + 1) / 2;
inline constexpr float kLastRowZ = kFirstRowZ + kRowPitch * static_cast<float>(kRows - 1);
// A zone reaches this far up and down the avenue from its row, its decoration's pad the
// farthest north and its shop's pile the farthest south.
inline constexpr float kZoneReach = 11.0f;
// The back promenade runs across the avenue's end, past the last row of zones: the
// park's ambient life (AmbientWalkers, HandProps) stands along it, from about 9 m before
// this line to 11 m past it, clear of every zone and of the customers' ways.
inline constexpr float kPromenadeZ = kLastRowZ + kZoneReach + 12.0f;

struct Zone {
    VehicleType vehicle = VehicleType::Car;
    ZEL::GT::GTComponentGraph* graph = nullptr;
    RideHandler* ride = nullptr;
    ShopHandler* shop = nullptr;
    DecorHandler* decor = nullptr;
    StackToStorageMover* mover = nullptr;  // where the character refills the shop
    CashContainerHandler* ridePile = nullptr;
    CashContainerHandler* shopPile = nullptr;
};

struct Layout {
    ParkManager* registry = nullptr;
    ProductionManager* products = nullptr;
    CustomerManager* customers = nullptr;
    NavMeshSurface* navigation = nullptr;
    std::vector<EntryGateHandler*> gates;
    std::vector<CashContainerHandler*> gatePiles;
    std::vector<Zone> zones;
    ProductStorage* warehouse = nullptr;  // where the character collects products
    AutoProductMaker* warehouseMaker = nullptr;
    DumpHandler* dump = nullptr;
    // Every cash pile: gates, then per zone the ride's and the shop's.
    std::vector<CashContainerHandler*> piles;
    // The points the customers walk to: every queue point and exit point.
    std::vector<Transform*> queuePoints;
    std::vector<Transform*> exitPoints;
};

// Builds everything but the character into the active scene, inside the caller's build
// scope. The navigation mesh is built when the scope closes.
Layout Build();
// The character's carried stack and hands.
void EquipCharacter(PlayerController& player);

}  // namespace ParkLayout
