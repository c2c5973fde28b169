#pragma once
// The pad that hires an entry gate's keeper; shown only once the gate is open.

#include "engine/core/Ref.h"
#include "park/Unlockers/Unlocker.h"

class EntryGateHandler;

class GateKeeperAIUnlocker : public Unlocker {
public:
    EntryGateHandler* handler() const { return _handler.Get(); }

protected:
    void Awake() override;
    LevelUpData* Record() const override;
    uint8_t MaximumLevel() const override;
    bool ExtraVisibleCondition() const override;
    void ApplyLevel(uint8_t level) override;

private:
    Ref<EntryGateHandler> _handler;
};
