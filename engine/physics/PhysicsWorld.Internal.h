#pragma once
// Engine-internal, for PhysicsWorld.cpp and its parts alone: what the world keeps per
// collider and per body, its Bullet objects, and the pair filter every part of it asks.
//
//   PhysicsWorld.cpp             the world's lifetime, placement, the calls of bodies and colliders
//   PhysicsWorld.Shapes.cpp      Bullet shapes from collider settings
//   PhysicsWorld.Simulation.cpp  transforms into the simulation, one fixed step and the write-back
//   PhysicsWorld.Contacts.cpp    touching pairs, enter / stay / exit and their delivery
//   PhysicsWorld.Queries.cpp     ray and sphere casts
//   PhysicsWorld.ControllerQueries.cpp  the world's side of the character controller's sweeps
//
// [SECTION] records     what the world keeps per collider and per body
// [SECTION] filtering   which pairs collide, which queries see what
//
// Determinism: every list is kept in registration order and contacts are sorted by the
// registration numbers of their colliders, so nothing depends on pointer values. Bullet
// runs single-threaded with one fixed step per call.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

inline constexpr float kMinMass = 1e-7f;
inline constexpr int kTagBody = 1;
inline constexpr int kTagCollider = 2;

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
inline Vector3 Abs(Vector3 v) {
    return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)};
}
inline bool NonZero(Vector3 s) {
    return s.x != 0.0f && s.y != 0.0f && s.z != 0.0f;
}
inline constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

enum class BodyKind { Static, Kinematic, Dynamic };
enum class TouchEvent { Enter, Stay, Exit };

// Frozen axes keep no velocity, however it is given (Bullet's factors only filter forces
// and contact impulses, not a velocity written directly).
inline btVector3 LinearFactor(const Rigidbody* rb) {
    RigidbodyConstraints k = rb->constraints();
    return btVector3(HasFlag(k, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                     HasFlag(k, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                     HasFlag(k, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}
inline btVector3 AngularFactor(const Rigidbody* rb) {
    RigidbodyConstraints k = rb->constraints();
    return btVector3(HasFlag(k, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                     HasFlag(k, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                     HasFlag(k, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
}

// [SECTION] records

struct BodyRec;

struct ColliderRec {
    Collider* collider = nullptr;
    ObjectId id;
    ObjectId transformId;  // the transform it follows (watched while the record lives)
    bool movedPending = false;
    bool placementPending = false;  // placed or reshaped since the last sync
    uint64_t seq = 0;
    bool placed = false;
    BodyRec* body = nullptr;
    bool solidInBody = false;  // a child of the body's compound; otherwise an object of its own
    int childIndex = -1;       // in the compound while it is a live child
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btScalar> meshVertices;
    std::vector<int> meshIndices;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::unique_ptr<btCollisionObject> object;
    bool inWorld = false;
    bool shapeDirty = true;
    bool builtTrigger = false;
    // Last synced pose: world for objects of their own, relative to the body for children.
    Vector3 pos{kNaN, kNaN, kNaN};
    Quaternion rot{kNaN, kNaN, kNaN, kNaN};
    Vector3 scale{kNaN, kNaN, kNaN};
};

struct BodyRec {
    Rigidbody* rb = nullptr;
    uint64_t seq = 0;
    ObjectId transformId;
    bool movedPending = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderRec*> members;   // every collider moving with the body, registration order
    std::vector<ColliderRec*> children;  // the compound's children by index
    bool inWorld = false;
    bool compoundDirty = true;
    bool settingsDirty = true;
    bool builtKinematic = false;
    bool written = false;
    Vector3 writtenPos;
    Quaternion writtenRot;
    bool hasMove = false;
    Vector3 movePos;
    bool hasMoveRot = false;
    Quaternion moveRot;
};

struct Touch {
    uint64_t a = 0, b = 0;  // registration numbers, a < b
    bool trigger = false;
    ObjectId ca, cb;
    bool operator<(const Touch& o) const {
        if (a != o.a) return a < o.a;
        if (b != o.b) return b < o.b;
        return trigger < o.trigger;
    }
    bool SameKey(const Touch& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
};

struct FoundContact {
    Touch touch;
    std::vector<ContactPoint> points;  // as seen by collider a
    Vector3 impulse;
};

struct PhysicsWorld::Impl {
    struct PairFilter : btOverlapFilterCallback {
        Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->ObjectsMayCollide(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                           static_cast<const btCollisionObject*>(p1->m_clientObject));
        }
    };

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Bullet's world, but its per-step bounds update visits only the objects that can be
    // awake (bodies and what moves with them), in Bullet's own order, instead of every
    // object of the level: the colliders standing alone are put to sleep when placed and
    // only a re-placement (which updates their bounds itself) touches them.
    struct StepWorld : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        Impl* impl = nullptr;
        void updateAabbs() override;
        // Only bodies keep a kinematic state, so only the objects that can be awake are asked.
        void saveKinematicState(btScalar timeStep) override;
    };
    StepWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<Touch> touching;
    // The contacts of the last step: the first foundCount entries; the entries (and their
    // point lists) are kept for the next steps, so that a step allocates nothing.
    std::vector<FoundContact> found;
    size_t foundCount = 0;
    struct Pending {
        Touch touch;
        TouchEvent ev;
        size_t contact;  // index into found, or npos
    };
    std::vector<Pending> events;  // reused every step
    std::vector<Touch> nextTouching;
    // The watched transforms that moved, and the standalone colliders they carry, taken
    // at each sync (reused).
    std::vector<ObjectId> moved;
    std::vector<ColliderRec*> movedColliders;
    // The colliders placed or reshaped since the last sync: with the moved ones, the only
    // standalone colliders a sync has anything to do for.
    std::vector<ColliderRec*> placedColliders;
    void NotePlacement(ColliderRec& r);
    // The records on each watched transform, by its id (looked up, never iterated).
    struct Watcher {
        ColliderRec* collider = nullptr;
        BodyRec* body = nullptr;
    };
    std::unordered_map<uint64_t, std::vector<Watcher>> watchers;
    static uint64_t KeyOf(ObjectId id) { return (static_cast<uint64_t>(id.index) << 32) | id.generation; }
    void AddWatcher(ObjectId transform, Watcher w);
    void RemoveWatcher(ObjectId transform, const void* rec);
    // What colliders leaving the world leave behind (records, watcher entries, lists of
    // ended touches), kept for the next to join: a racer changing shape enables and
    // disables colliders, and that should not allocate once the level runs.
    std::vector<std::unique_ptr<ColliderRec>> spareColliders;
    std::vector<decltype(watchers)::node_type> spareWatchers;
    std::vector<std::vector<Touch>> spareTouchLists;
    uint64_t nextSeq = 1;
    // What the casts look at instead of walking Bullet's tree (whose shape follows the
    // order the track was built in): the colliders that stand still, sorted along the axis
    // the level spreads over, and every other object, looked at one by one.
    struct QueryIndex {
        struct Entry {
            btCollisionObject* object = nullptr;
            float lo = 0.0f, hi = 0.0f;  // the object's bounds along the axis
            // Its bounds when the index was built: they can only have shrunk since (an
            // object moved from Bullet's moving set to its fixed one loses its margin).
            btVector3 mins, maxs;
        };
        int axis = 2;
        std::vector<Entry> still;  // by lo
        std::vector<float> reach;  // the highest hi of still[0..i]
        std::vector<btCollisionObject*> loose;
        // The objects that may be awake, in the world's order: the bounds update's list.
        std::vector<btCollisionObject*> waking;
        struct Candidate {
            btCollisionObject* object = nullptr;
            float lower = 0.0f;  // no hit on it comes before this fraction of the cast
            uint64_t seq = 0;
        };
        std::vector<Candidate> candidates;  // reused by every cast
        // The hits an identity query found, each with the span its fraction lies in.
        struct Bracket {
            const Candidate* candidate = nullptr;
            float lo = 0.0f, hi = 0.0f;
            ColliderRec* rec = nullptr;
            bool exact = false;
        };
        std::vector<Bracket> brackets;
        bool dirty = true;
    };
    QueryIndex queryIndex;
    // Objects joined or left the world, or a still one moved: the casts' index is rebuilt.
    void QueryIndexChanged() { queryIndex.dirty = true; }
    void RebuildQueryIndex();
    // The objects a cast from `from` to `to`, its shape's bounds widened by aabbMin and
    // aabbMax, could hit (the same test Bullet makes on its tree's leaves), nearest first.
    void GatherCandidates(const btVector3& from, const btVector3& to, const btVector3& aabbMin,
                          const btVector3& aabbMax, int mask, bool triggers);
    bool structureDirty = true;
    bool reassign = false;
    int stepHook = 0;
    int contactHook = 0;

    Impl();
    ~Impl();

    // [SECTION] filtering

    static BodyKind KindOf(const BodyRec* b) {
        if (!b) return BodyKind::Static;
        return b->builtKinematic ? BodyKind::Kinematic : BodyKind::Dynamic;
    }
    static int LayerOf(const ColliderRec& c) { return c.collider->gameObject()->layer(); }
    static bool Live(const ColliderRec& c) { return c.solidInBody ? c.childIndex >= 0 : c.inWorld; }

    // Triggers need a body on one side; solid pairs need a dynamic body on one side.
    static bool KindsMayTouch(BodyKind k0, bool trigger0, BodyKind k1, bool trigger1) {
        if (trigger0 || trigger1) return k0 != BodyKind::Static || k1 != BodyKind::Static;
        return k0 == BodyKind::Dynamic || k1 == BodyKind::Dynamic;
    }

    static bool ShouldCollide(const ColliderRec& c0, const ColliderRec& c1) {
        if (&c0 == &c1 || !c0.collider || !c1.collider) return false;
        if (c0.body && c0.body == c1.body) return false;
        if (Physics::GetIgnoreLayerCollision(LayerOf(c0), LayerOf(c1))) return false;
        return KindsMayTouch(KindOf(c0.body), c0.collider->isTrigger(), KindOf(c1.body), c1.collider->isTrigger());
    }

    struct Info {
        BodyRec* body = nullptr;
        ColliderRec* col = nullptr;
    };
    static Info InfoOf(const btCollisionObject* o) {
        Info i;
        if (!o) return i;
        if (o->getUserIndex() == kTagBody)
            i.body = static_cast<BodyRec*>(o->getUserPointer());
        else if (o->getUserIndex() == kTagCollider) {
            i.col = static_cast<ColliderRec*>(o->getUserPointer());
            i.body = i.col ? i.col->body : nullptr;
        }
        return i;
    }

    bool ObjectsMayCollide(const btCollisionObject* o0, const btCollisionObject* o1) const {
        Info i0 = InfoOf(o0), i1 = InfoOf(o1);
        if (!i0.body && !i0.col) return false;
        if (!i1.body && !i1.col) return false;
        if (i0.body && i0.body == i1.body) return false;
        if (i0.col && i1.col) return ShouldCollide(*i0.col, *i1.col);
        bool t0 = i0.col && i0.col->collider->isTrigger();
        bool t1 = i1.col && i1.col->collider->isTrigger();
        return KindsMayTouch(KindOf(i0.body), t0, KindOf(i1.body), t1);
    }

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info);

    // The collider behind a Bullet object and, for a compound, its child index.
    static ColliderRec* RecOf(const btCollisionObject* o, int index) {
        Info i = InfoOf(o);
        if (i.col) return i.col;
        if (!i.body) return nullptr;
        const auto& ch = i.body->children;
        if (index >= 0 && index < static_cast<int>(ch.size())) return ch[static_cast<size_t>(index)];
        return ch.size() == 1 ? ch.front() : nullptr;
    }

    static bool Accept(const ColliderRec& c, int mask, bool hitTriggers) {
        if (!c.collider || !Live(c)) return false;
        if (!LayerMask(mask).Contains(LayerOf(c))) return false;
        return hitTriggers || !c.collider->isTrigger();
    }

    // [SECTION] shapes

    static Vector3 CenterOf(const Collider& c);
    static void BuildShape(ColliderRec& r, Vector3 scale, bool convexOnly);

    // [SECTION] placement

    static BodyRec* FindBody(const Collider& c);
    void RemoveObject(ColliderRec& r);
    void Detach(ColliderRec& r);
    void Attach(ColliderRec& r, BodyRec* body);
    void Reassign();

    // [SECTION] sync

    static btTransform ChildTransform(const ColliderRec& r);
    void RebuildCompound(BodyRec& b);
    void ApplySettings(BodyRec& b);
    void RefreshBody(BodyRec& b);
    void RefreshStandalone(ColliderRec& r);
    void Refresh();
    // Only what moved since the last sync: the bodies and standalone colliders on the
    // watched transforms that moved, in registration order like the full sync.
    void RefreshMoved();
    // The watched transforms that moved, onto the lists of moved bodies and colliders.
    bool TakeMoved();
    void RefreshCollected();

    // [SECTION] step

    void Step();

    // [SECTION] contacts

    void Gather();
    static Collider* Resolve(ObjectId id);
    static Vector3 VelocityOf(const Collider* c);
    static void DeliverSide(Collider& self, Collider& other, TouchEvent ev, bool trigger, const FoundContact* contact,
                            bool selfIsA);
    static void Deliver(const Touch& t, TouchEvent ev, const FoundContact* contact, bool exitToGoneSide = false);
    void Dispatch();
    void EndTouchesOf(const ColliderRec& r, bool notify);

    // [SECTION] queries

    static bool QueryWants(btBroadphaseProxy* proxy, int mask, bool triggers);
};

}  // namespace engine::detail
