#pragma once
// The pad that opens and upgrades a ride zone's shop.

#include "engine/core/Ref.h"
#include "park/Unlockers/Unlocker.h"

class ShopHandler;

class ShopUnlocker : public Unlocker {
public:
    ShopHandler* handler() const { return _handler.Get(); }

protected:
    void Awake() override;
    LevelUpData* Record() const override;
    uint8_t MaximumLevel() const override;
    void ApplyLevel(uint8_t level) override;

private:
    Ref<ShopHandler> _handler;
};
