#pragma once
// What a racer keeps of a section it found: its kind and the point where a shape that
// cannot pass it comes to a stop (may be empty).

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "race/SO/ObstacleType.h"

struct ObstacleData {
    ObstacleType obstacleType = ObstacleType::Road;
    Ref<Transform> stoppingPoint;

    ObstacleData() = default;
    ObstacleData(ObstacleType type, Ref<Transform> point) : obstacleType(type), stoppingPoint(point) {}
};
