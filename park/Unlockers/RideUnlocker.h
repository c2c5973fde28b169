#pragma once
// The pad that opens and upgrades a ride zone's ride; the first ride bought also moves
// the park tutorial on.

#include "engine/core/Ref.h"
#include "park/Unlockers/Unlocker.h"

class RideHandler;

class RideUnlocker : public Unlocker {
public:
    RideHandler* handler() const { return _handler.Get(); }

protected:
    void Awake() override;
    LevelUpData* Record() const override;
    uint8_t MaximumLevel() const override;
    void ApplyLevel(uint8_t level) override;
    void OnLevelBought() override;

private:
    Ref<RideHandler> _handler;
};
