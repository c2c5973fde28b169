// Ray and sphere casts: the nearest hit a layer mask and the trigger rule let through.

#include "engine/physics/PhysicsWorld.Internal.h"

#include <algorithm>

namespace engine::detail {

namespace {
constexpr float kMaxQueryDistance = 1e5f;  // "infinite" queries stop here
}  // namespace

// Whether a query with that mask and trigger rule looks at the proxy's object: a
// collider it accepts, or a compound body with a child collider it accepts (the others
// are sorted out per hit). A body none of whose children the query could report is
// never tested against the ray or the sphere.
bool PhysicsWorld::Impl::QueryWants(btBroadphaseProxy* proxy, int mask, bool triggers) {
    Info i = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (i.col) return Accept(*i.col, mask, triggers);
    if (!i.body) return false;
    for (const ColliderRec* c : i.body->children)
        if (c && Accept(*c, mask, triggers)) return true;
    return false;
}

namespace {
using Impl = PhysicsWorld::Impl;

struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    int mask;
    bool triggers;
    ColliderRec* hitRec = nullptr;
    RayCallback(const btVector3& from, const btVector3& to, int m, bool t)
        : ClosestRayResultCallback(from, to), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Impl::QueryWants(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* rec = Impl::RecOf(r.m_collisionObject, index);
        if (!rec || !Impl::Accept(*rec, mask, triggers)) return m_closestHitFraction;
        hitRec = rec;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    int mask;
    bool triggers;
    ColliderRec* hitRec = nullptr;
    SweepCallback(const btVector3& from, const btVector3& to, int m, bool t)
        : ClosestConvexResultCallback(from, to), mask(m), triggers(t) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Impl::QueryWants(proxy, mask, triggers); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Colliders the sphere already overlaps where it starts are not reported.
        if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRec* rec = Impl::RecOf(r.m_hitCollisionObject, index);
        if (!rec || !Impl::Accept(*rec, mask, triggers)) return m_closestHitFraction;
        hitRec = rec;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};
}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
    float length = std::min(maxDistance, kMaxQueryDistance);
    _impl->Refresh();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCallback cb(from, to, layerMask, hitTriggers);
    _impl->world.rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hitRec) return false;
    hit.collider = cb.hitRec->collider;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).normalized();
    hit.distance = cb.m_closestHitFraction * length;
    return true;
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              int layerMask, bool hitTriggers) {
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
    float length = std::min(maxDistance, kMaxQueryDistance);
    _impl->Refresh();
    btSphereShape sphere(std::max(radius, 1e-4f));
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    SweepCallback cb(from.getOrigin(), to.getOrigin(), layerMask, hitTriggers);
    _impl->world.convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (!cb.hasHit() || !cb.hitRec) return false;
    hit.collider = cb.hitRec->collider;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).normalized();
    hit.distance = cb.m_closestHitFraction * length;
    return true;
}

}  // namespace engine::detail
