#include "park/Unlockers/RideboyUnlocker.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/RideHandler.h"

void RideboyUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::RideBoy;
    _handler = GetComponentInParent<RideHandler>(true);
    if (RideHandler* h = _handler.Get())
        dataIndex = static_cast<int32_t>(h->DataIndex());
    else
        AddOns::Debugger::LogError(GetName() + " has no RideHandler among its ancestors");
}

LevelUpData* RideboyUnlocker::Record() const {
    const ThemePark park = DataManager::ThemePark();
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= Length(park.rideZones)) {
        AddOns::Debugger::LogError(GetName() + ": the park record has no entry " + std::to_string(dataIndex));
        return nullptr;
    }
    return &(*park.rideZones)[static_cast<size_t>(dataIndex)].rideboyLevelUpData;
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
    h->aiLevel = level;
    h->UpdateAIAccordingToLevel();
}
