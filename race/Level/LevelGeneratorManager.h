#pragma once
// Builds the race track from the level data and keeps the played level's offered
// shapes, which every racer and the HUD read.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "race/SO/VehicleType.h"

class LevelGeneratorManager : public Behaviour {
public:
    static Ref<LevelGeneratorManager> instance;

    // The played level's offered shapes, in button order.
    std::vector<VehicleType> availableVehicles;

protected:
    void Awake() override;
};
