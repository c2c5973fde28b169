// The character controller's sweeps, on Bullet: the capsule is swept as a convex shape
// through the physics world's collision world, with the world's own query filter.
//
// [SECTION] queries   capsule sweep and overlap recovery
// [SECTION] move      step up, slide, step down

#include "engine/physics/CharacterController.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace {
using engine::detail::PhysicsWorld;

constexpr int kSlideIterations = 4;
constexpr int kRecoverIterations = 4;
constexpr float kTiny = 1e-5f;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// [SECTION] queries

struct Capsule {
    const CharacterController& owner;
    btCapsuleShape shape;
    float radius, height;

    Capsule(const CharacterController& c, float r, float h)
        : owner(c), shape(r, std::max(h - 2.0f * r, 0.0f)), radius(r), height(h) {}

    bool Own(const Collider* collider) const {
        return collider && collider->transform()->IsChildOf(*owner.transform());
    }
};

struct SweepHit {
    bool hit = false;
    float distance = 0.0f;
    Vector3 normal;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const Capsule& capsule;
    int mask;
    Vector3 direction;
    SweepCallback(const Capsule& c, int m, Vector3 dir, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), capsule(c), mask(m), direction(dir) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::QueryWants(proxy, mask, false);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = PhysicsWorld::QueryCollider(r.m_hitCollisionObject, index, mask, false);
        if (!collider || capsule.Own(collider)) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A surface the capsule already touches only blocks a move into it.
        if (r.m_hitFraction <= kTiny && Vector3::Dot(FromBt(n), direction) >= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
};

SweepHit Sweep(const Capsule& capsule, btCollisionWorld& world, Vector3 centre, Vector3 direction, float distance,
               int mask) {
    SweepHit out;
    if (distance <= kTiny) return out;
    btTransform from(btQuaternion::getIdentity(), ToBt(centre));
    btTransform to(btQuaternion::getIdentity(), ToBt(centre + direction * distance));
    SweepCallback cb(capsule, mask, direction, from.getOrigin(), to.getOrigin());
    world.convexSweepTest(&capsule.shape, from, to, cb, 0.0f);
    if (!cb.hasHit()) return out;
    out.hit = true;
    out.distance = cb.m_closestHitFraction * distance;
    out.normal = FromBt(cb.m_hitNormalWorld).normalized();
    return out;
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const Capsule& capsule;
    const btCollisionObject* self;
    int mask;
    Vector3 push;
    float deepest = 0.0f;
    OverlapCallback(const Capsule& c, const btCollisionObject* s, int m) : capsule(c), self(s), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return PhysicsWorld::QueryWants(proxy, mask, false);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        if (cp.getDistance() >= 0.0f) return 0;
        const bool selfIsA = w0->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* collider = PhysicsWorld::QueryCollider(other, selfIsA ? index1 : index0, mask, false);
        if (!collider || capsule.Own(collider)) return 0;
        // The normal points from B towards A; the capsule leaves along it when it is A.
        Vector3 n = FromBt(cp.m_normalWorldOnB) * (selfIsA ? 1.0f : -1.0f);
        const float depth = -cp.getDistance();
        if (depth > deepest) {
            deepest = depth;
            push = n * depth;
        }
        return 0;
    }
};

// Moves the capsule out of whatever it has come to overlap (a collider that moved onto it).
Vector3 Recover(const Capsule& capsule, btCollisionWorld& world, Vector3 centre, int mask) {
    btCollisionObject probe;
    probe.setCollisionShape(const_cast<btCapsuleShape*>(&capsule.shape));
    for (int i = 0; i < kRecoverIterations; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
        OverlapCallback cb(capsule, &probe, mask);
        world.contactTest(&probe, cb);
        if (cb.deepest <= kTiny) break;
        centre += cb.push * 1.01f;
    }
    return centre;
}

bool Walkable(Vector3 normal, float slopeLimit) {
    return Vector3::Angle(normal, Vector3::up()) <= slopeLimit + 0.01f;
}

// [SECTION] move

struct Mover {
    const CharacterController& c;
    const Capsule& capsule;
    btCollisionWorld& world;
    int flags = CharacterController::None;
    bool grounded = false;
    bool steepBelow = false;

    // Slides along what it meets. Sideways moves never climb: slopes and steps are taken
    // by the lift before and the drop after the slide, so a slide keeps only the part of
    // the move along the wall's ground line.
    Vector3 Slide(Vector3 centre, Vector3 motion, bool sideways) {
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = motion.magnitude();
            if (length <= kTiny) break;
            const Vector3 dir = motion / length;
            SweepHit hit = Sweep(capsule, world, centre, dir, length + c.skinWidth, c.collisionMask);
            if (!hit.hit) {
                centre += motion;
                break;
            }
            // Keeps skinWidth from the surface along its normal, not just along the move.
            const float along = -Vector3::Dot(dir, hit.normal);
            const float gap = along > 0.1f ? c.skinWidth / along : c.skinWidth;
            const float travel = std::max(hit.distance - gap, 0.0f);
            centre += dir * std::min(travel, length);
            Vector3 rest = dir * std::max(length - travel, 0.0f);
            Vector3 n = hit.normal;
            flags |= n.y < -0.1f ? CharacterController::Above : CharacterController::Sides;
            if (sideways) {
                Vector3 flat{n.x, 0.0f, n.z};
                if (flat.magnitude() <= kTiny) break;
                n = flat.normalized();
            }
            motion = rest - n * Vector3::Dot(rest, n);
            if (sideways) motion.y = 0.0f;
        }
        return centre;
    }

    // Down by distance (and by snap further when the ground is that close); sets grounded.
    Vector3 Down(Vector3 centre, float distance, float snap) {
        SweepHit hit = Sweep(capsule, world, centre, Vector3::down(), distance + snap + c.skinWidth, c.collisionMask);
        if (!hit.hit) return centre + Vector3::down() * distance;
        if (hit.distance - c.skinWidth > distance && !Walkable(hit.normal, c.slopeLimit))
            return centre + Vector3::down() * distance;
        const float dropped = std::max(hit.distance - c.skinWidth, 0.0f);
        centre += Vector3::down() * dropped;
        if (Walkable(hit.normal, c.slopeLimit)) {
            grounded = true;
            flags |= CharacterController::Below;
        } else {
            // Standing on a slope too steep to walk: slide down its fall line.
            steepBelow = true;
            flags |= CharacterController::Sides;
            Vector3 fall = Vector3::down() - hit.normal * Vector3::Dot(Vector3::down(), hit.normal);
            const float rest = distance - dropped;
            if (fall.magnitude() > kTiny && rest > kTiny) centre = Slide(centre, fall.normalized() * rest, false);
        }
        return centre;
    }
};
}  // namespace

CharacterController::CollisionFlags CharacterController::Move(Vector3 motion) {
    if (!isActiveAndEnabled() || motion.magnitude() < minMoveDistance) return _flags;
    Transform* t = transform();
    const Vector3 startPosition = t->position();
    const float r = std::max(radius, 1e-3f);
    const float h = std::max(height, 2.0f * r);
    Capsule capsule(*this, r, h);
    btCollisionWorld& world = PhysicsWorld::Get().QueryWorld();
    const Vector3 start = Recover(capsule, world, startPosition + center, collisionMask);

    const Vector3 horizontal{motion.x, 0.0f, motion.z};
    const float up = std::max(motion.y, 0.0f);
    const float down = std::max(-motion.y, 0.0f);
    const bool moving = horizontal.magnitude() > kTiny;
    // Glued to the ground while walking down slopes and steps, unless it is jumping.
    const float snap = _grounded && up <= 0.0f ? stepOffset : 0.0f;

    auto attempt = [&](float lift, Mover& m) {
        Vector3 centre = start;
        float lifted = 0.0f;
        if (lift > 0.0f) {
            SweepHit hit = Sweep(capsule, world, centre, Vector3::up(), lift + skinWidth, collisionMask);
            lifted = hit.hit ? std::max(hit.distance - skinWidth, 0.0f) : lift;
            centre += Vector3::up() * lifted;
        }
        if (up > 0.0f) {
            SweepHit hit = Sweep(capsule, world, centre, Vector3::up(), up + skinWidth, collisionMask);
            centre += Vector3::up() * (hit.hit ? std::max(hit.distance - skinWidth, 0.0f) : up);
            if (hit.hit) m.flags |= Above;
        }
        centre = m.Slide(centre, horizontal, true);
        return m.Down(centre, down + lifted, snap);
    };

    Mover stepped{*this, capsule, world};
    Vector3 centre = attempt(moving && _grounded ? stepOffset : 0.0f, stepped);
    bool grounded = stepped.grounded;
    int flags = stepped.flags;
    // A step that lands nowhere walkable was no step: walk without it.
    if (moving && _grounded && !stepped.grounded) {
        Mover flat{*this, capsule, world};
        centre = attempt(0.0f, flat);
        grounded = flat.grounded;
        flags = flat.flags;
    }

    t->SetPosition(centre - center);
    _grounded = grounded;
    _flags = static_cast<CollisionFlags>(flags);
    const float dt = Time::deltaTime();
    _velocity = dt > 0.0f ? (t->position() - startPosition) / dt : Vector3::zero();
    return _flags;
}
