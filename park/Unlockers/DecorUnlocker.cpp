#include "park/Unlockers/DecorUnlocker.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/DecorHandler.h"

void DecorUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::Decor;
    _handler = GetComponentInParent<DecorHandler>(true);
    if (DecorHandler* h = _handler.Get())
        dataIndex = static_cast<int32_t>(h->DataIndex());
    else
        AddOns::Debugger::LogError(GetName() + " has no DecorHandler among its ancestors");
}

LevelUpData* DecorUnlocker::Record() const {
    const ThemePark park = DataManager::ThemePark();
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= Length(park.rideZones)) {
        AddOns::Debugger::LogError(GetName() + ": the park record has no entry " + std::to_string(dataIndex));
        return nullptr;
    }
    return &(*park.rideZones)[static_cast<size_t>(dataIndex)].decorLevelUpData;
}

uint8_t DecorUnlocker::MaximumLevel() const {
    return RideZone::decorMaximumUpgradeableLevel;
}

void DecorUnlocker::ApplyLevel(uint8_t level) {
    DecorHandler* h = _handler.Get();
    if (!h) return;
    h->level = level;
    h->UpdateAccordingToLevel();
}
