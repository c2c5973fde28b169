/*
 * Ties a ride's pad to its entry in the ride zone data: Awake takes the entry's index from the
 * ride handler above the pad, Record looks it up, and ApplyLevel hands saved and bought levels to
 * that handler.
 */
#include "park/Unlockers/RideUnlocker.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/RideHandler.h"
#include "park/TutorialManager.h"

void RideUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::Ride;
    if (RideHandler* h = FindHandler(_handler, "RideHandler")) dataIndex = static_cast<int32_t>(h->DataIndex());
}

LevelUpData* RideUnlocker::Record() const {
    return RecordIn(DataManager::ThemePark().rideZones, &RideZone::rideLevelUpData);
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

// Also runs for a paid level completed at park start. A ride bought at any other tutorial step
// leaves the tutorial where it is.
void RideUnlocker::OnLevelBought() {
    if (TutorialManager::TutState != TutorialState::CashCollected) return;
    if (TutorialManager* tutorial = TutorialManager::Instance.Get())
        tutorial->SwitchToNextNode();
    else
        AddOns::Debugger::LogError("No park tutorial to move on after the first ride");
}
