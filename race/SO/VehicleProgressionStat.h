#pragma once
// How far a level brings a vehicle towards being unlocked: x before the level, y after
// it, in percent (100 or more unlocks it). Shared by reference between level records.

#include "engine/math/Vector2.h"
#include "foundation/VehicleType.h"

struct VehicleProgressionStat {
    VehicleType vehicleType = VehicleType::Human;
    Vector2 vehicleProgression;
};
