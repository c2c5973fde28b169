#pragma once
// The race scene's physics layers and which of them collide. Sections put their solid
// ground on Ground (or LowGround, over which the hover shapes stay low: water, drops),
// their entrance markers on Obstacle (seen by the racers' front sensing, passed through
// by the racers), tall solid obstacles on Wall (which the helicopter climbs over), the
// tutorial's event boxes on Events. The racers' own colliders are on Racer.

namespace RaceLayers {
inline constexpr int Ground = 6;
inline constexpr int LowGround = 7;
inline constexpr int Boulder = 8;
inline constexpr int Obstacle = 9;
inline constexpr int Wall = 10;
inline constexpr int Events = 11;
inline constexpr int Racer = 12;
// The pieces of a broken wall.
inline constexpr int Debris = 13;

inline constexpr int Bit(int layer) {
    return 1 << layer;
}
inline constexpr int kFrontMask = Bit(Obstacle) | Bit(Wall) | Bit(Boulder);
inline constexpr int kGroundMask = Bit(Ground) | Bit(LowGround);
inline constexpr int kEventsMask = Bit(Events);
inline constexpr int kHelicopterMask = Bit(Wall);

// Names the layers and sets the collision matrix: the entrance markers and the event
// boxes are for the racers' sensing only and touch nothing; racers pass through each
// other and through the pieces of a broken wall.
void Configure();
}  // namespace RaceLayers
