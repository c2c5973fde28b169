#pragma once
// The pad that puts up and upgrades a ride zone's decoration.

#include "engine/core/Ref.h"
#include "park/Unlockers/Unlocker.h"

class DecorHandler;

class DecorUnlocker : public Unlocker {
public:
    DecorHandler* handler() const { return _handler.Get(); }

protected:
    void Awake() override;
    LevelUpData* Record() const override;
    uint8_t MaximumLevel() const override;
    void ApplyLevel(uint8_t level) override;

private:
    Ref<DecorHandler> _handler;
};
