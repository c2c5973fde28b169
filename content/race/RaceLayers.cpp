/*
 * Names the race's layers and turns off the collisions between chosen pairs of them.
 */
#include "content/race/RaceLayers.h"

#include "engine/physics/Physics.h"

namespace RaceLayers {
namespace {
// Skips a pair that is already ignored, such as Obstacle with Events, which the loop below reaches
// twice.
void Ignore(int a, int b) {
    if (!Physics::GetIgnoreLayerCollision(a, b)) Physics::IgnoreLayerCollision(a, b);
}
}  // namespace

void Configure() {
    LayerMask::SetLayerName(Ground, "Ground");
    LayerMask::SetLayerName(LowGround, "LowGround");
    LayerMask::SetLayerName(Boulder, "Boulder");
    LayerMask::SetLayerName(Obstacle, "Obstacle");
    LayerMask::SetLayerName(Wall, "Wall");
    LayerMask::SetLayerName(Events, "Events");
    LayerMask::SetLayerName(Racer, "Racer");
    LayerMask::SetLayerName(Debris, "Debris");
    // Goes through the full 32 layers, so unnamed ones are covered too.
    for (int layer = 0; layer < 32; ++layer) {
        Ignore(Obstacle, layer);
        Ignore(Events, layer);
    }
    Ignore(Racer, Racer);
    Ignore(Racer, Debris);
}
}  // namespace RaceLayers
