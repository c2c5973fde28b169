// Ray and sphere casts: the nearest hit a layer mask and the trigger rule let through;
// of hits at the same distance, the collider (or body) registered first.
//
// The casts do not walk Bullet's broadphase tree: for a track built section after section
// it is a chain, so every cast paid for the length of the level. They look up the objects
// near the cast in an index of their own and hand each to Bullet's own single-object test,
// nearest first, stopping once no object left can come before the hit found.

#include "engine/physics/PhysicsWorld.Internal.h"

#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
constexpr float kMaxQueryDistance = 1e5f;  // "infinite" queries stop here
// Bullet's narrow phase may place a hit a little before the object's bounds (its
// tolerances are about a millimetre); an object is skipped only when its bounds begin
// further than this beyond the hit already found.
constexpr float kBoundsSlack = 0.05f;
// A still collider longer than this many times the typical one is looked at one by one,
// so that it cannot make every lookup scan the whole index.
constexpr float kLongColliderFactor = 8.0f;

// An identity query decides from a box's geometry only where the ray is this clear of
// the box's edges and of the ends of the ray, and takes Bullet's fraction to lie within
// kHitTolerance (along the ray, over the cosine of its angle to the face) of the face.
// Bullet's ray test is a conservative advancement that can end on the plane of a face the
// ray crosses beside the face, so a miss is taken as certain only where the whole ray
// lies beyond one of the box's faces, and a hit only where the ray crosses no other
// face's plane before it reaches the face it enters by.
constexpr float kClear = 0.05f;
constexpr float kHitTolerance = 0.02f;
constexpr float kSteepestFace = 0.2f;

enum class BoxAnswer { Miss, Hit, Unknown };

// Where a ray (from, along the unit dir, for length) enters a box collider, told from the
// box itself where that is plain: a certain miss, a hit on the flat of a face at distance
// t, or Unknown.
BoxAnswer RayAgainstBox(const btCollisionObject* o, const btVector3& from, const btVector3& dir, float length, float& t,
                        float& tolerance) {
    const auto* box = static_cast<const btBoxShape*>(o->getCollisionShape());
    const btTransform& tr = o->getWorldTransform();
    const btVector3 f = tr.invXform(from);
    const btVector3 d = tr.getBasis().transpose() * dir;
    const btVector3 e = f + d * length;
    const btVector3 h = box->getHalfExtentsWithMargin();
    for (int i = 0; i < 3; ++i) {
        float limit = h[i] + kClear;
        if ((f[i] > limit && e[i] > limit) || (f[i] < -limit && e[i] < -limit)) return BoxAnswer::Miss;
    }
    // The face the ray enters by: the axis whose slab it reaches last.
    float enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(d[i]) < 1e-9f) {
            if (std::abs(f[i]) > h[i]) return BoxAnswer::Unknown;
            continue;
        }
        float t0 = (-h[i] - f[i]) / d[i], t1 = (h[i] - f[i]) / d[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        exit = std::min(exit, t1);
    }
    if (axis < 0 || enter > exit || enter < kClear || enter > length - kClear) return BoxAnswer::Unknown;
    const float cosine = std::abs(d[axis]);
    if (cosine < kSteepestFace) return BoxAnswer::Unknown;
    // Bullet's box has its margin rounded off its edges: only the flat of the face counts,
    // and the ray starts within the other faces' slabs, so it crosses none of their planes.
    const btVector3 p = f + d * enter;
    const float edge = box->getMargin() + kClear;
    for (int j = 0; j < 3; ++j)
        if (j != axis && (std::abs(p[j]) > h[j] - edge || std::abs(f[j]) > h[j] - edge)) return BoxAnswer::Unknown;
    t = enter;
    tolerance = kHitTolerance / cosine;
    return BoxAnswer::Hit;
}

const btDbvtVolume& LeafVolume(const btCollisionObject* o) {
    return static_cast<const btDbvtProxy*>(o->getBroadphaseHandle())->leaf->volume;
}
}  // namespace

void PhysicsWorld::Impl::RebuildQueryIndex() {
    QueryIndex& q = queryIndex;
    q.still.clear();
    q.loose.clear();
    q.reach.clear();
    q.waking.clear();
    const btCollisionObjectArray& all = world.getCollisionObjectArray();
    // A collider standing alone is put to sleep when placed, and only placing it again
    // (which rebuilds this list) wakes it; Bullet never wakes a static object itself.
    for (int i = 0; i < all.size(); ++i) {
        Info info = InfoOf(all[i]);
        bool asleep =
            info.col && !info.col->body && all[i]->getActivationState() == ISLAND_SLEEPING && all[i]->isStaticObject();
        if (!asleep) q.waking.push_back(all[i]);
    }
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    for (int i = 0; i < all.size(); ++i) {
        const btCollisionObject* o = all[i];
        Info info = InfoOf(o);
        if (!info.col || info.col->body || !o->getBroadphaseHandle()) continue;
        const btDbvtVolume& v = LeafVolume(o);
        lo.setMin(v.Mins());
        hi.setMax(v.Maxs());
    }
    btVector3 spread = hi - lo;
    q.axis = spread.x() > spread.y() && spread.x() > spread.z() ? 0 : (spread.y() > spread.z() ? 1 : 2);
    for (int i = 0; i < all.size(); ++i) {
        btCollisionObject* o = all[i];
        Info info = InfoOf(o);
        if (!o->getBroadphaseHandle()) continue;
        if (!info.col || info.col->body) {
            q.loose.push_back(o);
            continue;
        }
        const btDbvtVolume& v = LeafVolume(o);
        q.still.push_back({o, v.Mins()[q.axis], v.Maxs()[q.axis], v.Mins(), v.Maxs()});
    }
    // The long ones (a catch zone under the whole level, say) go to the loose list.
    if (!q.still.empty()) {
        q.candidates.clear();
        for (const auto& e : q.still)
            q.candidates.push_back({nullptr, e.hi - e.lo, 0});
        auto mid = q.candidates.begin() + static_cast<std::ptrdiff_t>(q.candidates.size() / 2);
        std::nth_element(q.candidates.begin(), mid, q.candidates.end(),
                         [](const auto& a, const auto& b) { return a.lower < b.lower; });
        float limit = std::max(mid->lower, 1.0f) * kLongColliderFactor;
        auto longOnes = std::stable_partition(q.still.begin(), q.still.end(),
                                              [limit](const auto& e) { return e.hi - e.lo <= limit; });
        for (auto it = longOnes; it != q.still.end(); ++it)
            q.loose.push_back(it->object);
        q.still.erase(longOnes, q.still.end());
        q.candidates.clear();
    }
    std::sort(q.still.begin(), q.still.end(), [](const auto& a, const auto& b) { return a.lo < b.lo; });
    float highest = -BT_LARGE_FLOAT;
    for (const auto& e : q.still) {
        highest = std::max(highest, e.hi);
        q.reach.push_back(highest);
    }
    q.candidates.reserve(q.still.size() + q.loose.size());
    q.dirty = false;
}

void PhysicsWorld::Impl::GatherCandidates(const btVector3& from, const btVector3& to, const btVector3& aabbMin,
                                          const btVector3& aabbMax, int mask, bool triggers) {
    if (queryIndex.dirty) RebuildQueryIndex();
    QueryIndex& q = queryIndex;
    q.candidates.clear();
    // The ray of the cast as Bullet's broadphase puts it.
    btVector3 travel = to - from;
    btVector3 dir = travel.fuzzyZero() ? btVector3(0, 0, 0) : travel.normalized();
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        inverse[i] = dir[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / dir[i];
        signs[i] = inverse[i] < 0.0;
    }
    const btScalar lambdaMax = dir.dot(travel);
    // The bounds are the broadphase's (the index keeps a copy of a still object's).
    auto consider = [&](btCollisionObject* o, const btVector3& mins, const btVector3& maxs) {
        btVector3 bounds[2] = {mins - aabbMax, maxs - aabbMin};
        btScalar tmin = 1.0f;
        if (!btRayAabb2(from, inverse, signs, bounds, tmin, 0.0f, lambdaMax)) return;
        if (!QueryWants(o->getBroadphaseHandle(), mask, triggers)) return;
        Info info = InfoOf(o);
        uint64_t seq = info.col ? info.col->seq : info.body->seq;
        float lower = lambdaMax > 0.0f ? std::max(tmin, btScalar(0.0)) / lambdaMax : 0.0f;
        q.candidates.push_back({o, lower, seq});
    };
    for (btCollisionObject* o : q.loose) {
        const btDbvtVolume& v = LeafVolume(o);
        consider(o, v.Mins(), v.Maxs());
    }
    // The still objects whose bounds meet the box the cast sweeps (widened a little; the
    // exact test above decides), found along the index's axis.
    btVector3 sweptMin, sweptMax;
    for (int i = 0; i < 3; ++i) {
        float lo = std::min(from[i], to[i]) + aabbMin[i], hi = std::max(from[i], to[i]) + aabbMax[i];
        float pad = 1e-3f * (1.0f + std::abs(lo) + std::abs(hi));
        sweptMin[i] = lo - pad;
        sweptMax[i] = hi + pad;
    }
    const int a = q.axis;
    const float spanLo = sweptMin[a];
    auto end =
        std::upper_bound(q.still.begin(), q.still.end(), sweptMax[a], [](float z, const auto& e) { return z < e.lo; });
    for (auto i = static_cast<std::ptrdiff_t>(end - q.still.begin()) - 1; i >= 0; --i) {
        if (q.reach[static_cast<size_t>(i)] < spanLo) break;
        const auto& e = q.still[static_cast<size_t>(i)];
        if (e.hi < spanLo) continue;
        if (e.maxs.x() < sweptMin.x() || e.mins.x() > sweptMax.x() || e.maxs.y() < sweptMin.y() ||
            e.mins.y() > sweptMax.y() || e.maxs.z() < sweptMin.z() || e.mins.z() > sweptMax.z())
            continue;
        consider(e.object, e.mins, e.maxs);
    }
    std::sort(q.candidates.begin(), q.candidates.end(), [](const auto& x, const auto& y) {
        if (x.lower != y.lower) return x.lower < y.lower;
        return x.seq < y.seq;
    });
}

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

// The nearest hit of the objects tried; at the same fraction, the one registered first.
struct BestHit {
    ColliderRec* rec = nullptr;
    float fraction = 1.0f;
    uint64_t seq = 0;
    btVector3 point{0, 0, 0}, normal{0, 0, 0};
    void Offer(float f, uint64_t s, ColliderRec* r, const btVector3& p, const btVector3& n) {
        if (rec && (f > fraction || (f == fraction && s >= seq))) return;
        rec = r;
        fraction = f;
        seq = s;
        point = p;
        normal = n;
    }
    bool Fill(RaycastHit& hit, float length) const {
        if (!rec) return false;
        hit.collider = rec->collider;
        hit.point = FromBt(point);
        hit.normal = FromBt(normal).normalized();
        hit.distance = fraction * length;
        return true;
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

// A ray of a query: its ends in Bullet's terms, with the candidates along it gathered in
// the world's index, nearest first.
struct Ray {
    float length = 0.0f;
    btVector3 from, to, unit;
    btTransform fromTrans, toTrans;
};

// False when there is nothing to cast (no direction, no length).
bool StartRay(PhysicsWorld::Impl& impl, Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
              bool hitTriggers, Ray& ray) {
    const Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
    ray.length = std::min(maxDistance, kMaxQueryDistance);
    impl.Refresh();
    ray.from = ToBt(origin);
    ray.to = ToBt(origin + dir * ray.length);
    ray.unit = ToBt(dir);
    impl.GatherCandidates(ray.from, ray.to, btVector3(0, 0, 0), btVector3(0, 0, 0), layerMask, hitTriggers);
    ray.fromTrans = btTransform(btQuaternion::getIdentity(), ray.from);
    ray.toTrans = btTransform(btQuaternion::getIdentity(), ray.to);
    return true;
}

// Bullet's exact test of the ray against one object; a hit is left in the callback.
bool TestOne(const Ray& ray, btCollisionObject* object, RayCallback& cb) {
    cb.m_closestHitFraction = 1.0f;
    cb.m_collisionObject = nullptr;
    cb.hitRec = nullptr;
    btCollisionWorld::rayTestSingle(ray.fromTrans, ray.toTrans, object, object->getCollisionShape(),
                                    object->getWorldTransform(), cb);
    return cb.m_collisionObject && cb.hitRec;
}
}  // namespace

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
    Ray ray;
    if (!StartRay(*_impl, origin, direction, maxDistance, layerMask, hitTriggers, ray)) return false;
    RayCallback cb(ray.from, ray.to, layerMask, hitTriggers);
    BestHit best;
    for (const auto& c : _impl->queryIndex.candidates) {
        if (best.rec && c.lower > best.fraction + kBoundsSlack / ray.length) break;
        if (TestOne(ray, c.object, cb))
            best.Offer(cb.m_closestHitFraction, c.seq, cb.hitRec, cb.m_hitPointWorld, cb.m_hitNormalWorld);
    }
    return best.Fill(hit, ray.length);
}

Collider* PhysicsWorld::RaycastCollider(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                        bool hitTriggers) {
    Ray ray;
    if (!StartRay(*_impl, origin, direction, maxDistance, layerMask, hitTriggers, ray)) return nullptr;
    RayCallback cb(ray.from, ray.to, layerMask, hitTriggers);
    auto exactly = [&](const Impl::QueryIndex::Candidate& c, Impl::QueryIndex::Bracket& b) {
        if (!TestOne(ray, c.object, cb)) return false;
        b = {&c, cb.m_closestHitFraction, cb.m_closestHitFraction, cb.hitRec, true};
        return true;
    };
    const float length = ray.length;
    auto& brackets = _impl->queryIndex.brackets;
    brackets.clear();
    float bestHi = BT_LARGE_FLOAT;
    for (const auto& c : _impl->queryIndex.candidates) {
        if (c.lower > bestHi + kBoundsSlack / length) break;
        Impl::QueryIndex::Bracket b;
        Impl::Info info = Impl::InfoOf(c.object);
        float t = 0.0f, tolerance = 0.0f;
        BoxAnswer answer = BoxAnswer::Unknown;
        // A collider standing alone reports itself; a body's children are sorted by Bullet.
        if (info.col && !info.col->body && c.object->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
            answer = RayAgainstBox(c.object, ray.from, ray.unit, length, t, tolerance);
        if (answer == BoxAnswer::Miss) continue;
        if (answer == BoxAnswer::Hit)
            b = {&c, (t - tolerance) / length, (t + tolerance) / length, info.col, false};
        else if (!exactly(c, b))
            continue;
        brackets.push_back(b);
        bestHi = std::min(bestHi, b.hi);
    }
    // The nearest is plain when no other hit's span reaches below its end; otherwise the
    // hits that could be nearest are worked out exactly and the tie rule applies.
    ColliderRec* best = nullptr;
    float bestFraction = BT_LARGE_FLOAT;
    uint64_t bestSeq = 0;
    int contenders = 0;
    for (const auto& b : brackets)
        if (b.lo <= bestHi) ++contenders;
    for (auto& b : brackets) {
        if (b.lo > bestHi) continue;
        if (contenders > 1 && !b.exact && !exactly(*b.candidate, b)) continue;
        float f = contenders > 1 ? b.lo : 0.0f;
        if (!best || f < bestFraction || (f == bestFraction && b.candidate->seq < bestSeq)) {
            best = b.rec;
            bestFraction = f;
            bestSeq = b.candidate->seq;
        }
    }
    return best ? best->collider : nullptr;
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
    // The sphere's bounds as Bullet's sweep widens its ray by them.
    btVector3 aabbMin, aabbMax;
    {
        btVector3 linVel, angVel;
        btTransformUtil::calculateVelocity(from, to, 1.0f, linVel, angVel);
        btTransform r;
        r.setIdentity();
        r.setRotation(from.getRotation());
        sphere.calculateTemporalAabb(r, btVector3(0, 0, 0), angVel, 1.0f, aabbMin, aabbMax);
    }
    _impl->GatherCandidates(from.getOrigin(), to.getOrigin(), aabbMin, aabbMax, layerMask, hitTriggers);
    BestHit best;
    for (const auto& c : _impl->queryIndex.candidates) {
        if (best.rec && c.lower > best.fraction + kBoundsSlack / length) break;
        cb.m_closestHitFraction = 1.0f;
        cb.m_hitCollisionObject = nullptr;
        cb.hitRec = nullptr;
        btCollisionWorld::objectQuerySingle(&sphere, from, to, c.object, c.object->getCollisionShape(),
                                            c.object->getWorldTransform(), cb, 0.0f);
        if (cb.m_hitCollisionObject && cb.hitRec)
            best.Offer(cb.m_closestHitFraction, c.seq, cb.hitRec, cb.m_hitPointWorld, cb.m_hitNormalWorld);
    }
    return best.Fill(hit, length);
}

}  // namespace engine::detail
