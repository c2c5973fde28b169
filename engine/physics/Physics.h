#pragma once
// Scene queries, gravity and the layer collision matrix.
//
// Queries see the world as the transforms place it now (moved objects are synced
// first). Triggers are ignored unless asked for. A sphere cast does not report colliders
// the sphere already overlaps where it starts. Tests may put a scripted query service
// in front of the world.

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

// The queries the game makes; the physics world answers them unless a service is set.
class IPhysicsQueries {
public:
    virtual ~IPhysicsQueries() = default;
    virtual bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers) = 0;
    virtual bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                            int layerMask, QueryTriggerInteraction triggers) = 0;
};

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = -1;

    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The collider Raycast would report with the same arguments, or null: for callers
    // that only ask what lies along the ray, which the world can often tell from the
    // colliders' boxes without working out the hit.
    static Collider* RaycastCollider(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                     int layerMask = DefaultRaycastLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The physics world's own answers, whatever service is set.
    static bool WorldRaycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                             QueryTriggerInteraction triggers);
    static bool WorldSphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                                int layerMask, QueryTriggerInteraction triggers);

    // Null puts the physics world back.
    static void SetQueries(IPhysicsQueries* service);

    static Vector3 gravity();
    static void SetGravity(Vector3 g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);

    // The layer collision matrix; every pair collides until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Brings the simulation up to date with moved transforms now.
    static void SyncTransforms();
};
