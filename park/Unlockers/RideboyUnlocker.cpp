/*
 * Binds the attendant's pad to the ride zone entry picked by the ride handler above it, and keeps
 * the pad from showing while that ride is at level 0.
 */
#include "park/Unlockers/RideboyUnlocker.h"

#include "engine/core/GameObject.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/RideHandler.h"

void RideboyUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::RideBoy;
    if (RideHandler* h = FindHandler(_handler, "RideHandler")) dataIndex = static_cast<int32_t>(h->DataIndex());
}

LevelUpData* RideboyUnlocker::Record() const {
    return RecordIn(DataManager::ThemePark().rideZones, &RideZone::rideboyLevelUpData);
}

uint8_t RideboyUnlocker::MaximumLevel() const {
    return RideZone::RideboyMaximumUpgradeableLevel;
}

bool RideboyUnlocker::ExtraVisibleCondition() const {
    const RideHandler* h = _handler.Get();
    return h && h->level > 0;
}

void RideboyUnlocker::ApplyLevel(uint8_t level) {
    RideHandler* h = _handler.Get();
    if (!h) return;
    // Separate from the ride's own level; it must be set first, since the update call is given no
    // level.
    h->aiLevel = level;
    h->UpdateAIAccordingToLevel();
}
