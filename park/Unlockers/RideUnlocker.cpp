#include "park/Unlockers/RideUnlocker.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/RideHandler.h"
#include "park/TutorialManager.h"

void RideUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::Ride;
    _handler = GetComponentInParent<RideHandler>(true);
    if (RideHandler* h = _handler.Get())
        dataIndex = static_cast<int32_t>(h->DataIndex());
    else
        AddOns::Debugger::LogError(GetName() + " has no RideHandler among its ancestors");
}

LevelUpData* RideUnlocker::Record() const {
    const ThemePark park = DataManager::ThemePark();
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= Length(park.rideZones)) {
        AddOns::Debugger::LogError(GetName() + ": the park record has no entry " + std::to_string(dataIndex));
        return nullptr;
    }
    return &(*park.rideZones)[static_cast<size_t>(dataIndex)].rideLevelUpData;
}

uint8_t RideUnlocker::MaximumLevel() const {
    return RideZone::RideMaximumUpgradeableLevel;
}

void RideUnlocker::ApplyLevel(uint8_t level) {
    RideHandler* h = _handler.Get();
    if (!h) return;
    h->level = level;
    h->UpdateAccordingToLevel();
}

void RideUnlocker::OnLevelBought() {
    if (TutorialManager::TutState != TutorialState::CashCollected) return;
    if (TutorialManager* tutorial = TutorialManager::Instance.Get())
        tutorial->SwitchToNextNode();
    else
        AddOns::Debugger::LogError("No park tutorial to move on after the first ride");
}
