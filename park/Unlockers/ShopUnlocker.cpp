#include "park/Unlockers/ShopUnlocker.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/ShopHandler.h"

void ShopUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::Shop;
    _handler = GetComponentInParent<ShopHandler>(true);
    if (ShopHandler* h = _handler.Get())
        dataIndex = static_cast<int32_t>(h->DataIndex());
    else
        AddOns::Debugger::LogError(GetName() + " has no ShopHandler among its ancestors");
}

LevelUpData* ShopUnlocker::Record() const {
    const ThemePark park = DataManager::ThemePark();
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= Length(park.rideZones)) {
        AddOns::Debugger::LogError(GetName() + ": the park record has no entry " + std::to_string(dataIndex));
        return nullptr;
    }
    return &(*park.rideZones)[static_cast<size_t>(dataIndex)].shopLevelUpData;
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
