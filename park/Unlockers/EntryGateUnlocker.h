#pragma once
// The pad that opens an entry gate (and upgrades it, where its prices have more levels).

#include "engine/core/Ref.h"
#include "park/Unlockers/Unlocker.h"

class EntryGateHandler;

class EntryGateUnlocker : public Unlocker {
public:
    EntryGateHandler* handler() const { return _handler.Get(); }

protected:
    void Awake() override;
    LevelUpData* Record() const override;
    uint8_t MaximumLevel() const override;
    void ApplyLevel(uint8_t level) override;

private:
    Ref<EntryGateHandler> _handler;
};
