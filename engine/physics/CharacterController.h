#pragma once
// A walking capsule moved by the game, not by the simulation. Move(motion) sweeps the
// capsule through the world: it slides along what it meets, climbs steps up to
// stepOffset, walks slopes up to slopeLimit (steeper ones stop it like walls), keeps
// skinWidth between itself and every surface, and reports whether it stands on the
// ground. The capsule stands upright at the object's position + center, in world units
// (the object's scale is not applied).
//
// The controller sees solid colliders of the layers in collisionMask, never triggers and
// never colliders on its own object or below it. It is not itself a collider: give the
// object a collider (and a kinematic body, for triggers) when others must touch it.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class CharacterController : public Behaviour {
public:
    enum CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;  // caps included
    float slopeLimit = 45.0f;
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    // A smaller request does not move the character at all.
    float minMoveDistance = 0.001f;
    int collisionMask = ~(1 << 2);  // every layer but "Ignore Raycast"

    // Moves by motion (world units) and returns what the capsule touched on the way.
    CollisionFlags Move(Vector3 motion);

    // The capsule stood on walkable ground at the end of the last Move.
    bool isGrounded() const { return _grounded; }
    CollisionFlags collisionFlags() const { return _flags; }
    // The last Move's displacement over the frame's time.
    Vector3 velocity() const { return _velocity; }

private:
    bool _grounded = false;
    CollisionFlags _flags = None;
    Vector3 _velocity;
};
