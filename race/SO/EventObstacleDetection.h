#pragma once
// Marks a trigger box of the events layer; the player's event sensing only asks whether
// a trigger carries one.

#include "engine/core/Component.h"
#include "race/SO/ObstacleType.h"

class EventObstacleDetection : public Behaviour {
public:
    ObstacleType obstacleType = ObstacleType::Road;
};
