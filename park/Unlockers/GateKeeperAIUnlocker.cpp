#include "park/Unlockers/GateKeeperAIUnlocker.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/EntryGateHandler.h"

void GateKeeperAIUnlocker::Awake() {
    Unlocker::Awake();
    unlockType = UnlockType::GateKeeperAI;
    _handler = GetComponentInParent<EntryGateHandler>(true);
    if (EntryGateHandler* h = _handler.Get())
        dataIndex = static_cast<int32_t>(h->dataIndex);
    else
        AddOns::Debugger::LogError(GetName() + " has no EntryGateHandler among its ancestors");
}

LevelUpData* GateKeeperAIUnlocker::Record() const {
    const ThemePark park = DataManager::ThemePark();
    if (dataIndex < 0 || static_cast<size_t>(dataIndex) >= Length(park.entryGates)) {
        AddOns::Debugger::LogError(GetName() + ": the park record has no entry " + std::to_string(dataIndex));
        return nullptr;
    }
    return &(*park.entryGates)[static_cast<size_t>(dataIndex)].gateKeeperLevelUpData;
}

uint8_t GateKeeperAIUnlocker::MaximumLevel() const {
    return EntryGate::GateKeeperMaximumUpgradableLevel;
}

bool GateKeeperAIUnlocker::ExtraVisibleCondition() const {
    const EntryGateHandler* h = _handler.Get();
    return h && h->level > 0;
}

void GateKeeperAIUnlocker::ApplyLevel(uint8_t level) {
    EntryGateHandler* h = _handler.Get();
    if (!h) return;
    h->aiLevel = level;
    h->UpdateAIAccordingToLevel();
}
