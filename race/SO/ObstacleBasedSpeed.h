#pragma once
// One row of a vehicle's speed table.

#include "race/SO/ObstacleType.h"

struct ObstacleBasedSpeed {
    ObstacleType obstacleType = ObstacleType::Road;
    float speed = 0.0f;  // world units per second; 0: the shape cannot pass
};
