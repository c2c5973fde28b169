/*
 * Ties the shared unlocking steps of Unlocker to a DecorHandler, whose index picks the ride zone
 * record to use.
 */
#include "park/Unlockers/DecorUnlocker.h"

#include "engine/core/GameObject.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/DecorHandler.h"

void DecorUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::Decor;
    if (DecorHandler* h = FindHandler(_handler, "DecorHandler")) dataIndex = static_cast<int32_t>(h->DataIndex());
}

// The member pointer selects the decoration's own level record within the ride zone.
LevelUpData* DecorUnlocker::Record() const {
    return RecordIn(DataManager::ThemePark().rideZones, &RideZone::decorLevelUpData);
}

uint8_t DecorUnlocker::MaximumLevel() const {
    return RideZone::decorMaximumUpgradeableLevel;
}

void DecorUnlocker::ApplyLevel(uint8_t level) {
    DecorHandler* h = _handler.Get();
    if (!h) return;
    // The level is stored first because the update call takes no argument.
    h->level = level;
    h->UpdateAccordingToLevel();
}
