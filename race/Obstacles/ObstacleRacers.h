#pragma once
// How an obstacle finds the racer that touched it, and the effects every obstacle shares.
//
// A racer's colliders sit on its art objects under the racer's body. "The racer on the
// touching object" is the one on the body the touching collider moves with (for a solid
// contact, the collision's object); "the racer above" is the first one on the collider's
// object or its parents.

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"

class VehicleController;

namespace ObstacleRacers {

VehicleController* OnTouching(const Collision& collision);
VehicleController* OnTouching(Collider& other);
VehicleController* Above(const Collision& collision);
VehicleController* Above(Collider& other);

// Particle effects are allowed (the race controller's switch; none without a controller).
bool CanPlayParticles();

// Moves the racer's world z to `z` over `seconds`; the tween is the racer's push-back.
void PushBackTo(VehicleController& racer, float z, float seconds);

}  // namespace ObstacleRacers
