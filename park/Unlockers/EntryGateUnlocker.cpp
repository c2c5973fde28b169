/*
 * Ties the shared unlocking steps of Unlocker to an EntryGateHandler, whose index picks the gate
 * record.
 */
#include "park/Unlockers/EntryGateUnlocker.h"

#include "engine/core/GameObject.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/EntryGateHandler.h"

void EntryGateUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::EntryGate;
    // Without a handler dataIndex keeps its earlier value, and ApplyLevel does nothing.
    if (EntryGateHandler* h = FindHandler(_handler, "EntryGateHandler")) dataIndex = static_cast<int32_t>(h->dataIndex);
}

LevelUpData* EntryGateUnlocker::Record() const {
    return RecordIn(DataManager::ThemePark().entryGates, &EntryGate::levelUpData);
}

uint8_t EntryGateUnlocker::MaximumLevel() const {
    return EntryGate::MaximumUpgradeableLevel;
}

void EntryGateUnlocker::ApplyLevel(uint8_t level) {
    EntryGateHandler* h = _handler.Get();
    if (!h) return;
    // This is the level that GateKeeperAIUnlocker tests on its own handler before its pad may
    // show.
    h->level = level;
    h->UpdateAccordingToLevel();
}
