/*
 * Works on the same kind of gate and the same gate list as EntryGateUnlocker, but with the
 * keeper's own record and level.
 */
#include "park/Unlockers/GateKeeperAIUnlocker.h"

#include "engine/core/GameObject.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/EntryGateHandler.h"

void GateKeeperAIUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::GateKeeperAI;
    if (EntryGateHandler* h = FindHandler(_handler, "EntryGateHandler")) dataIndex = static_cast<int32_t>(h->dataIndex);
}

LevelUpData* GateKeeperAIUnlocker::Record() const {
    return RecordIn(DataManager::ThemePark().entryGates, &EntryGate::gateKeeperLevelUpData);
}

uint8_t GateKeeperAIUnlocker::MaximumLevel() const {
    return EntryGate::GateKeeperMaximumUpgradableLevel;
}

bool GateKeeperAIUnlocker::ExtraVisibleCondition() const {
    // A gate still at level 0 keeps this condition false, and so does a missing handler.
    const EntryGateHandler* h = _handler.Get();
    return h && h->level > 0;
}

void GateKeeperAIUnlocker::ApplyLevel(uint8_t level) {
    EntryGateHandler* h = _handler.Get();
    if (!h) return;
    // Writes aiLevel and leaves the gate's level alone, so upgrading the keeper never changes the
    // gate's own level here.
    h->aiLevel = level;
    h->UpdateAIAccordingToLevel();
}
