#pragma once
// The pad that hires a ride's attendant; shown only once the ride is open.

#include "engine/core/Ref.h"
#include "park/Unlockers/Unlocker.h"

class RideHandler;

class RideboyUnlocker : public Unlocker {
public:
    RideHandler* handler() const { return _handler.Get(); }

protected:
    void Awake() override;
    LevelUpData* Record() const override;
    uint8_t MaximumLevel() const override;
    bool ExtraVisibleCondition() const override;
    void ApplyLevel(uint8_t level) override;

private:
    Ref<RideHandler> _handler;
};
