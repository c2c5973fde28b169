#pragma once
// Stands in, in this scene, for the unlock pads that are still to come: when the park
// data arrives it hands every gate, ride, shop, decoration and ride attendant its saved
// level and lets it apply it, as each pad does. With no pad yet to buy them with, the
// places of every ride zone whose vehicle is unlocked in the race open at their first
// level (in play only; nothing of it is saved).

#include "engine/core/Component.h"

class PlaceLevels : public Behaviour {
public:
    bool applied() const { return _applied; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDataUpdated();

    bool _applied = false;
};
