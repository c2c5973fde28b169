#include "race/SO/Vehicle.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"

int Vehicle::SavedLevel(VehicleType type) {
    return PlayerPrefs::GetInt(ToString(type), 0);
}

void Vehicle::GetCurrentLevel() {
    currentUpgradeLevel = SavedLevel(vehicleType);
}

void Vehicle::SaveLevel() const {
    PlayerPrefs::SetInt(ToString(vehicleType), currentUpgradeLevel);
}

void Vehicle::UpgradeLevel() {
    // A level below 0 can only come from a damaged store; it counts as locked (0), so one
    // upgrade unlocks the vehicle as it would from 0.
    currentUpgradeLevel = std::min(std::max(currentUpgradeLevel, 0) + 1, kMaxUpgradeLevel);
    SaveLevel();
}

VehicleStats Vehicle::GetCurrentVehicleStat() const {
    if (currentUpgradeLevel <= 0) {
        Debug::Log("Vehicle is Not Available");
        return {};
    }
    // The asset is validated to hold a record; a hand-made one without is treated as locked.
    return vehicleStats.empty() ? VehicleStats{} : vehicleStats.front();
}

VehicleStats Vehicle::GetCurrentVehicleStatForAI() const {
    return GetCurrentVehicleStat();
}
