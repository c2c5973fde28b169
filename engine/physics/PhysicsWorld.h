#pragma once
// Engine-internal: the simulation behind colliders, bodies and queries. Bullet lives
// only in PhysicsWorld.cpp, its parts (PhysicsWorld.Contacts.cpp and the others) and the
// PhysicsWorld.Internal.h they share. The world is built on first use, steps in the
// physics phase of each fixed step, delivers contacts in the phase after it, and is torn
// down by the static reset between tests.

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class Collider;
class Rigidbody;
class btCollisionWorld;
class btCollisionObject;
struct btBroadphaseProxy;

namespace engine::detail {

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    static PhysicsWorld* IfExists();

    void Add(Collider* c);
    // notify: the pairs it was in end with an exit to the other side (not from a destructor).
    void Remove(Collider* c, bool notify = true);
    void ShapeChanged(Collider* c);
    void TriggerChanged(Collider* c);
    Rigidbody* BodyOf(const Collider* c) const;

    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    void SettingsChanged(Rigidbody* rb);
    Vector3 Velocity(const Rigidbody* rb) const;
    void SetVelocity(Rigidbody* rb, Vector3 v);
    Vector3 AngularVelocity(const Rigidbody* rb) const;
    void SetAngularVelocity(Rigidbody* rb, Vector3 v);
    Vector3 Position(const Rigidbody* rb);
    Quaternion Rotation(const Rigidbody* rb);
    void MovePosition(Rigidbody* rb, Vector3 p);
    void MoveRotation(Rigidbody* rb, Quaternion q);
    void AddForce(Rigidbody* rb, Vector3 force, ForceMode mode);

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                 bool hitTriggers);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                    bool hitTriggers);
    // The collider Raycast reports for the same ray (null on a miss), found without the hit.
    Collider* RaycastCollider(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, bool hitTriggers);

    void Sync();
    void GravityChanged();
    void MatrixChanged();

    // For the engine's own queries kept in files of their own (the character controller):
    // the Bullet world brought up to date, whether a query with this mask and trigger rule
    // looks at a broadphase proxy, and the collider behind a Bullet object (with its
    // compound child index) that such a query takes, or null.
    btCollisionWorld& QueryWorld();
    static bool QueryWants(btBroadphaseProxy* proxy, int layerMask, bool hitTriggers);
    static Collider* QueryCollider(const btCollisionObject* object, int childIndex, int layerMask, bool hitTriggers);

    ~PhysicsWorld();

    struct Impl;

private:
    PhysicsWorld();
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::detail
