#pragma once
// Sits inside each shape's art of a racer: its position is where the forward sphere
// cast starts, and its player point is the racer's reference for distances to
// stopping points.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class SphereCastPoint : public Behaviour {
public:
    Ref<Transform> playerPoint;
};
