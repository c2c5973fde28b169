#pragma once
// One race level: the shapes offered to the racers (in button order), the track's
// sections from start to finish, and the vehicle it brings nearer.

#include <memory>
#include <vector>

#include "foundation/VehicleType.h"
#include "race/SO/ObstacleType.h"
#include "race/SO/VehicleProgressionStat.h"

struct Level {
    int levelNo = 0;
    std::vector<VehicleType> vehicles;
    std::vector<ObstacleType> platforms;
    std::shared_ptr<VehicleProgressionStat> vehicleProgressionStat = std::make_shared<VehicleProgressionStat>();
};
