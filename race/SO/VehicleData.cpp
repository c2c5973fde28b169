/*
 * Answers questions about vehicles by type and carries upgrades through to the saved levels. Each
 * query goes through Find, which turns the type into an index, and then asks the Vehicle there; a
 * type without an entry reads as locked. ReadVehicleStat has to run on a freshly loaded asset
 * before the queries, since until then the levels are 0.
 */
#include "race/SO/VehicleData.h"

#include <array>

#include "foundation/GameManager.h"

namespace {
// The shapes every player has from the first start on.
constexpr std::array<VehicleType, 5> kStarterVehicles = {VehicleType::Human, VehicleType::Car, VehicleType::Boat,
                                                         VehicleType::HoverBoard, VehicleType::Sleigh};
}  // namespace

VehicleData& VehicleData::Live() {
    static VehicleData empty;
    if (GameManager* gm = GameManager::Instance.Get())
        if (auto* live = dynamic_cast<VehicleData*>(gm->vehicleData.get())) return *live;
    // The fallback is one shared, mutable object, so entries a caller may have added are dropped
    // before it is handed out again.
    empty.vehicles.clear();
    return empty;
}

// Indexing by value works because the loader puts each type at its own position. The pointer goes
// stale once the vehicles list is resized or replaced.
Vehicle* VehicleData::Find(VehicleType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(vehicles.size()) ? &vehicles[static_cast<size_t>(i)] : nullptr;
}

const Vehicle* VehicleData::Find(VehicleType type) const {
    int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(vehicles.size()) ? &vehicles[static_cast<size_t>(i)] : nullptr;
}

void VehicleData::ReadVehicleStat() {
    for (Vehicle& v : vehicles)
        v.GetCurrentLevel();
    for (VehicleType starter : kStarterVehicles) {
        Vehicle* v = Find(starter);
        // Raised to 1, not by one: a stored -1 must not leave a starter locked.
        if (v && v->currentUpgradeLevel <= 0) {
            v->currentUpgradeLevel = 1;
            v->SaveLevel();
        }
    }
}

void VehicleData::UpgradeVehicle(VehicleType type) {
    if (Vehicle* v = Find(type)) v->UpgradeLevel();
}

bool VehicleData::IsVehicleUnlocked(VehicleType type) const {
    const Vehicle* v = Find(type);
    return v && v->currentUpgradeLevel > 0;
}

VehicleStats VehicleData::GetCurrentVehicleStats(VehicleType type) const {
    const Vehicle* v = Find(type);
    return v ? v->GetCurrentVehicleStat() : VehicleStats{};
}

VehicleStats VehicleData::GetCurrentVehicleStatsForAI(VehicleType type) const {
    const Vehicle* v = Find(type);
    return v ? v->GetCurrentVehicleStatForAI() : VehicleStats{};
}
