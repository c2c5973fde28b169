#include "content/race/RaceLayers.h"

#include "engine/physics/Physics.h"

namespace RaceLayers {
void Configure() {
    LayerMask::SetLayerName(Ground, "Ground");
    LayerMask::SetLayerName(LowGround, "LowGround");
    LayerMask::SetLayerName(Boulder, "Boulder");
    LayerMask::SetLayerName(Obstacle, "Obstacle");
    LayerMask::SetLayerName(Wall, "Wall");
    LayerMask::SetLayerName(Events, "Events");
    LayerMask::SetLayerName(Racer, "Racer");
    if (!Physics::GetIgnoreLayerCollision(Racer, Obstacle)) Physics::IgnoreLayerCollision(Racer, Obstacle);
    if (!Physics::GetIgnoreLayerCollision(Racer, Events)) Physics::IgnoreLayerCollision(Racer, Events);
    if (!Physics::GetIgnoreLayerCollision(Racer, Racer)) Physics::IgnoreLayerCollision(Racer, Racer);
}
}  // namespace RaceLayers
