#pragma once
// The park's saved progress: the content of the save file. Names, types and order of the
// members are the file's format (see ParkSaveFile).

#include <cstdint>

#include "park/Data/SharedArray.h"

// The state of one buyable item.
struct LevelUpData {
    uint8_t level = 0;                 // 0 locked, 1 unlocked, each further value an upgrade
    int32_t spentAmountOnLevelUp = 0;  // paid into the item's pad towards the next level
    int32_t totalAmountToLevelUp = 0;  // the next level's price, recomputed at every load
    bool isUnlockerVisible = false;    // the item's pad is shown

    bool operator==(const LevelUpData&) const = default;
};

struct EntryGate {
    LevelUpData levelUpData;            // the gate
    LevelUpData gateKeeperLevelUpData;  // its keeper worker
    int32_t savedCashValue = 0;         // cash lying in the gate's pile

    // Set from the first gate and keeper price records at every load; not saved.
    static uint8_t MaximumUpgradeableLevel;
    static uint8_t GateKeeperMaximumUpgradableLevel;

    bool operator==(const EntryGate&) const = default;
};

// Indexed by the value of the zone's vehicle type.
struct RideZone {
    LevelUpData rideLevelUpData;
    LevelUpData decorLevelUpData;
    LevelUpData shopLevelUpData;
    LevelUpData rideboyLevelUpData;  // the ride attendant
    int32_t shopCashValue = 0;
    int32_t rideCashValue = 0;

    // Set from the first ride zone price record at every load; not saved.
    static uint8_t RideMaximumUpgradeableLevel;
    static uint8_t ShopMaximumUpgradeableLevel;
    static uint8_t decorMaximumUpgradeableLevel;
    static uint8_t RideboyMaximumUpgradeableLevel;

    bool operator==(const RideZone&) const = default;
};

struct WorkerPoint {
    LevelUpData levelUpData;

    bool operator==(const WorkerPoint&) const = default;
};

struct ThemePark {
    SharedArray<EntryGate> entryGates;   // by gate index
    SharedArray<RideZone> rideZones;     // by vehicle-type value
    SharedArray<WorkerPoint> workerAIs;  // by worker slot
};
