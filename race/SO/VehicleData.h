#pragma once
// The race's vehicle asset: one entry per VehicleType in enumeration order, loaded from
// vehicles.json and validated there. Lookups by type are bounds-checked: a type the
// asset does not hold reads as a locked vehicle with the zero record.

#include <memory>
#include <string>
#include <vector>

#include "foundation/IVehicleAsset.h"
#include "race/SO/Vehicle.h"

class AssetNode;

class VehicleData : public IVehicleAsset {
public:
    // The vehicle asset of the live game manager, or an empty one (every lookup then reads
    // a locked vehicle) when there is none.
    static VehicleData& Live();

    bool unlockAllVehicles = false;
    std::vector<Vehicle> vehicles;

    // Reads every vehicle's saved level; the human, car, boat, hover board and sleigh
    // start unlocked: a saved level of 0 or less becomes 1 (and is saved).
    void ReadVehicleStat() override;
    // One level up, capped at 11, and saved; from 0 this unlocks the vehicle.
    void UpgradeVehicle(VehicleType type);
    // The in-memory level only.
    bool IsVehicleUnlocked(VehicleType type) const;
    VehicleStats GetCurrentVehicleStats(VehicleType type) const;
    VehicleStats GetCurrentVehicleStatsForAI(VehicleType type) const;

    Vehicle* Find(VehicleType type);
    const Vehicle* Find(VehicleType type) const;

    // Null (with the error logged, naming file, entry and field) when the file is
    // missing or invalid.
    static std::shared_ptr<VehicleData> LoadFromFile(const std::string& path);
    // Throws AssetError for an invalid asset.
    static std::shared_ptr<VehicleData> FromAsset(const AssetNode& root);
};
