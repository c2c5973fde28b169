#pragma once
// Marks a solid collider of a track section with the section's kind and its stopping
// point; the racers' front and down sensing read it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "race/SO/ObstacleType.h"

class ObstacleDetection : public Behaviour {
public:
    ObstacleType obstacleType = ObstacleType::Road;
    // Authored for the level designers; the game does not read it.
    Ref<Transform> targetHelicopterHeight;
    // Where a shape that cannot pass comes to a stop; empty for sections without one.
    Ref<Transform> stoppingPoint;
};
