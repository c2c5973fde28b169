#pragma once
// One entry of the vehicle list: its stats and its upgrade level (0 locked, 1 unlocked
// at base level, at most 11), which is saved under the vehicle type's name.

#include <vector>

#include "foundation/VehicleType.h"
#include "race/SO/VehicleStats.h"

struct Vehicle {
    static constexpr int kMaxUpgradeLevel = 11;

    VehicleType vehicleType = VehicleType::Human;
    // Only the first entry is used, whatever the upgrade level.
    std::vector<VehicleStats> vehicleStats;
    int currentUpgradeLevel = 0;

    // The saved level of a vehicle type (0 when none is saved).
    static int SavedLevel(VehicleType type);

    void GetCurrentLevel();
    void SaveLevel() const;
    // One level up (from 0 when the level is below 0), capped at 11, and saved.
    void UpgradeLevel();
    // A copy of the first stats record; the zero record (and "Vehicle is Not Available" on
    // the engine log) while locked.
    VehicleStats GetCurrentVehicleStat() const;
    VehicleStats GetCurrentVehicleStatForAI() const;
};
