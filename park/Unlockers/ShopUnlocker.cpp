/*
 * Binds a shop's pad to its shop handler, and takes its record and maximum level from the ride
 * zone data.
 */
#include "park/Unlockers/ShopUnlocker.h"

#include "engine/core/GameObject.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/ShopHandler.h"

void ShopUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::Shop;
    if (ShopHandler* h = FindHandler(_handler, "ShopHandler")) dataIndex = static_cast<int32_t>(h->DataIndex());
}

// The shop handler's index picks a ride zone here, because the shop's record is a member of its
// zone.
LevelUpData* ShopUnlocker::Record() const {
    return RecordIn(DataManager::ThemePark().rideZones, &RideZone::shopLevelUpData);
}

uint8_t ShopUnlocker::MaximumLevel() const {
    return RideZone::ShopMaximumUpgradeableLevel;
}

void ShopUnlocker::ApplyLevel(uint8_t level) {
    ShopHandler* h = _handler.Get();
    if (!h) return;
    h->level = level;
    h->UpdateAccordingToLevel();
}
