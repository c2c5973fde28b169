// The simulation behind Collider, Rigidbody and Physics, on Bullet.
//
// [SECTION] records     what the world keeps per collider and per body
// [SECTION] filtering   which pairs collide, which queries see what
// [SECTION] shapes      Bullet shapes from collider settings
// [SECTION] placement   colliders join static objects, body compounds or trigger objects
// [SECTION] sync        transforms into the simulation
// [SECTION] step        one fixed step and the write-back
// [SECTION] contacts    touching pairs, enter / stay / exit
// [SECTION] queries     ray and sphere casts
//
// Determinism: every list is kept in registration order and contacts are sorted by the
// registration numbers of their colliders, so nothing depends on pointer values. Bullet
// runs single-threaded with one fixed step per call.

#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace {
// Frozen axes keep no velocity, however it is given (Bullet's factors only filter forces
// and contact impulses, not a velocity written directly).
btVector3 LinearFactor(const Rigidbody* rb) {
    RigidbodyConstraints k = rb->constraints();
    return btVector3(HasFlag(k, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
                     HasFlag(k, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
                     HasFlag(k, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f);
}
btVector3 AngularFactor(const Rigidbody* rb) {
    RigidbodyConstraints k = rb->constraints();
    return btVector3(HasFlag(k, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
                     HasFlag(k, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
                     HasFlag(k, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f);
}
}  // namespace

// Calls the protected contact callbacks of behaviours (a friend of Behaviour).
class PhysicsWorldAccess {
public:
    static void TriggerEnter(Behaviour& b, Collider& c) { b.OnTriggerEnter(c); }
    static void TriggerStay(Behaviour& b, Collider& c) { b.OnTriggerStay(c); }
    static void TriggerExit(Behaviour& b, Collider& c) { b.OnTriggerExit(c); }
    static void CollisionEnter(Behaviour& b, const Collision& c) { b.OnCollisionEnter(c); }
    static void CollisionStay(Behaviour& b, const Collision& c) { b.OnCollisionStay(c); }
    static void CollisionExit(Behaviour& b, const Collision& c) { b.OnCollisionExit(c); }
};

namespace engine::detail {

namespace {
constexpr float kTouchDistance = 0.01f;    // a contact this close counts as touching
constexpr float kMaxQueryDistance = 1e5f;  // "infinite" queries stop here
constexpr float kMinMass = 1e-7f;
constexpr int kTagBody = 1;
constexpr int kTagCollider = 2;

btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
bool Same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool Same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
Vector3 Abs(Vector3 v) {
    return {Mathf::Abs(v.x), Mathf::Abs(v.y), Mathf::Abs(v.z)};
}
bool NonZero(Vector3 s) {
    return s.x != 0.0f && s.y != 0.0f && s.z != 0.0f;
}
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

enum class BodyKind { Static, Kinematic, Dynamic };
enum class TouchEvent { Enter, Stay, Exit };
}  // namespace

// [SECTION] records

struct BodyRec;

struct ColliderRec {
    Collider* collider = nullptr;
    ObjectId id;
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

namespace {
PhysicsWorld::Impl* g_impl = nullptr;
bool CompoundChildFilter(const btCollisionShape* s0, const btCollisionShape* s1);
}  // namespace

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
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    PairFilter filter;
    std::vector<std::unique_ptr<ColliderRec>> colliders;
    std::vector<std::unique_ptr<BodyRec>> bodies;
    std::vector<Touch> touching;
    std::vector<FoundContact> found;  // reused every step
    uint64_t nextSeq = 1;
    uint64_t syncedEpoch = ~0ull;
    bool structureDirty = true;
    bool reassign = false;
    int stepHook = 0;
    int contactHook = 0;

    Impl() {
        filter.impl = this;
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        dispatcher.setNearCallback(&Impl::NearCallback);
        world.setForceUpdateAllAabbs(false);
        world.setGravity(ToBt(Physics::gravity()));
        gCompoundChildShapePairCallback = &CompoundChildFilter;
        gCompoundCompoundChildShapePairCallback = &CompoundChildFilter;
    }

    ~Impl() {
        // Take every object out of Bullet before the records that own them go.
        for (auto& b : bodies) {
            if (b->inWorld) world.removeRigidBody(b->body.get());
            if (b->rb) b->rb->_rec = nullptr;
        }
        for (auto& c : colliders) {
            if (c->inWorld) world.removeCollisionObject(c->object.get());
            if (c->collider) c->collider->_rec = nullptr;
        }
        if (gCompoundChildShapePairCallback == &CompoundChildFilter) gCompoundChildShapePairCallback = nullptr;
        if (gCompoundCompoundChildShapePairCallback == &CompoundChildFilter)
            gCompoundCompoundChildShapePairCallback = nullptr;
        bodies.clear();
        colliders.clear();
    }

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

    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        // Re-checked every step: layers, kinds and trigger flags may have changed since
        // the pair was made.
        if (g_impl && !g_impl->ObjectsMayCollide(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                                 static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
            return;
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }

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

    static Vector3 CenterOf(const Collider& c) {
        switch (c.shapeType()) {
            case Collider::ShapeType::Box:
                return static_cast<const BoxCollider&>(c).center();
            case Collider::ShapeType::Sphere:
                return static_cast<const SphereCollider&>(c).center();
            case Collider::ShapeType::Capsule:
                return static_cast<const CapsuleCollider&>(c).center();
            case Collider::ShapeType::Mesh:
                return {};
        }
        return {};
    }

    // Builds the shape at the given scale; convexOnly for children of bodies.
    static void BuildShape(ColliderRec& r, Vector3 scale, bool convexOnly) {
        r.shape.reset();
        r.meshArray.reset();
        Vector3 s = Abs(scale);
        const Collider& c = *r.collider;
        switch (c.shapeType()) {
            case Collider::ShapeType::Box: {
                Vector3 half = Vector3::Scale(Abs(static_cast<const BoxCollider&>(c).size()), s) * 0.5f;
                auto box = std::make_unique<btBoxShape>(ToBt(half));
                float smallest = std::min({half.x, half.y, half.z});
                box->setMargin(std::min(0.04f, std::max(smallest * 0.5f, 1e-4f)));
                r.shape = std::move(box);
                break;
            }
            case Collider::ShapeType::Sphere: {
                float radius = static_cast<const SphereCollider&>(c).radius() * std::max({s.x, s.y, s.z});
                r.shape = std::make_unique<btSphereShape>(std::max(radius, 1e-4f));
                break;
            }
            case Collider::ShapeType::Capsule: {
                const auto& cap = static_cast<const CapsuleCollider&>(c);
                int axis = Mathf::Clamp(cap.direction(), 0, 2);
                float along = axis == 0 ? s.x : (axis == 1 ? s.y : s.z);
                float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
                float radius = std::max(cap.radius() * across, 1e-4f);
                float cylinder = std::max(cap.height() * along - 2.0f * radius, 0.0f);
                if (axis == 0)
                    r.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
                else if (axis == 1)
                    r.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
                else
                    r.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
                break;
            }
            case Collider::ShapeType::Mesh: {
                const auto& mc = static_cast<const MeshCollider&>(c);
                MeshRef mesh = mc.sharedMesh();
                if (!mesh || mesh->vertices.empty()) break;
                if (convexOnly || mc.convex() || mesh->triangles.size() < 3) {
                    auto hull = std::make_unique<btConvexHullShape>();
                    for (const Vector3& v : mesh->vertices)
                        hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                    hull->recalcLocalAabb();
                    hull->setMargin(0.01f);
                    r.shape = std::move(hull);
                } else {
                    r.meshVertices.clear();
                    for (const Vector3& v : mesh->vertices) {
                        Vector3 p = Vector3::Scale(v, scale);
                        r.meshVertices.insert(r.meshVertices.end(), {p.x, p.y, p.z});
                    }
                    int vertexCount = static_cast<int>(mesh->vertices.size());
                    r.meshIndices.clear();
                    for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
                        int a = mesh->triangles[i], b = mesh->triangles[i + 1], d = mesh->triangles[i + 2];
                        if (a < 0 || b < 0 || d < 0 || a >= vertexCount || b >= vertexCount || d >= vertexCount)
                            continue;  // a damaged index never reaches Bullet
                        r.meshIndices.insert(r.meshIndices.end(), {a, b, d});
                    }
                    if (r.meshIndices.empty()) break;
                    r.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                        static_cast<int>(r.meshIndices.size() / 3), r.meshIndices.data(),
                        3 * static_cast<int>(sizeof(int)), vertexCount, r.meshVertices.data(),
                        3 * static_cast<int>(sizeof(btScalar)));
                    r.shape = std::make_unique<btBvhTriangleMeshShape>(r.meshArray.get(), true);
                }
                break;
            }
        }
        if (r.shape) r.shape->setUserPointer(&r);
        r.shapeDirty = false;
    }

    // [SECTION] placement

    static BodyRec* FindBody(const Collider& c) {
        for (const Transform* t = c.transform(); t; t = t->parent()) {
            Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
            if (rb && rb->_rec) return rb->_rec;
        }
        return nullptr;
    }

    void RemoveObject(ColliderRec& r) {
        if (r.inWorld) world.removeCollisionObject(r.object.get());
        r.inWorld = false;
    }

    void Detach(ColliderRec& r) {
        if (!r.placed) return;
        RemoveObject(r);
        r.object.reset();
        if (r.body) {
            auto& m = r.body->members;
            m.erase(std::remove(m.begin(), m.end(), &r), m.end());
            if (r.solidInBody) r.body->compoundDirty = true;
        }
        r.body = nullptr;
        r.solidInBody = false;
        r.childIndex = -1;
        r.placed = false;
        structureDirty = true;
    }

    void Attach(ColliderRec& r, BodyRec* body) {
        r.body = body;
        r.solidInBody = body && !r.collider->isTrigger();
        r.builtTrigger = r.collider->isTrigger();
        r.childIndex = -1;
        r.shapeDirty = true;
        r.pos = {kNaN, kNaN, kNaN};
        r.scale = {kNaN, kNaN, kNaN};
        if (body) {
            auto& m = body->members;
            auto at = std::lower_bound(m.begin(), m.end(), r.seq,
                                       [](const ColliderRec* x, uint64_t seq) { return x->seq < seq; });
            m.insert(at, &r);
            if (r.solidInBody) body->compoundDirty = true;
        }
        r.placed = true;
        structureDirty = true;
    }

    void Reassign() {
        for (auto& c : colliders) {
            BodyRec* target = FindBody(*c->collider);
            if (c->placed && target == c->body && c->builtTrigger == c->collider->isTrigger()) continue;
            Detach(*c);
            Attach(*c, target);
        }
        reassign = false;
    }

    // [SECTION] sync

    static btTransform ChildTransform(const ColliderRec& r) {
        Vector3 offset = r.rot * Vector3::Scale(r.scale, CenterOf(*r.collider));
        return btTransform(ToBt(r.rot), ToBt(r.pos + offset));
    }

    void RebuildCompound(BodyRec& b) {
        while (b.compound->getNumChildShapes() > 0)
            b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
        b.children.clear();
        for (ColliderRec* c : b.members) {
            if (!c->solidInBody) continue;
            c->childIndex = -1;
            if (!NonZero(c->scale)) {
                c->shape.reset();
                continue;
            }
            if (c->shapeDirty || !c->shape) BuildShape(*c, c->scale, true);
            if (!c->shape) continue;
            c->childIndex = static_cast<int>(b.children.size());
            b.compound->addChildShape(ChildTransform(*c), c->shape.get());
            b.children.push_back(c);
        }
        b.compoundDirty = false;
        b.settingsDirty = true;  // mass properties follow the shape
    }

    void ApplySettings(BodyRec& b) {
        Rigidbody& rb = *b.rb;
        btRigidBody& body = *b.body;
        bool kinematic = rb._isKinematic;
        if (b.inWorld && kinematic != b.builtKinematic) {
            world.removeRigidBody(&body);
            b.inWorld = false;
        }
        int flags =
            body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (kinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setGravity(btVector3(0, 0, 0));
        } else {
            float mass = std::max(rb._mass, kMinMass);
            btVector3 inertia(0, 0, 0);
            if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
            body.setMassProps(mass, inertia);
            body.setCollisionFlags(flags);
            body.setGravity(rb._useGravity ? ToBt(Physics::gravity()) : btVector3(0, 0, 0));
        }
        body.updateInertiaTensor();
        body.setLinearFactor(LinearFactor(&rb));
        body.setAngularFactor(AngularFactor(&rb));
        // Newly frozen axes stop at once.
        body.setLinearVelocity(body.getLinearVelocity() * LinearFactor(&rb));
        body.setAngularVelocity(body.getAngularVelocity() * AngularFactor(&rb));
        body.forceActivationState(DISABLE_DEACTIVATION);
        b.builtKinematic = kinematic;
        b.settingsDirty = false;
    }

    void RefreshBody(BodyRec& b) {
        Transform* t = b.rb->transform();
        Vector3 p = t->position();
        Quaternion q = t->rotation();
        Quaternion inv = Quaternion::Inverse(q);
        bool rebuild = b.compoundDirty;
        bool recalc = false;
        for (ColliderRec* c : b.members) {
            if (!c->solidInBody) continue;
            Transform* ct = c->collider->transform();
            Vector3 cs = ct->lossyScale();
            Vector3 lp = inv * (ct->position() - p);
            Quaternion lq = inv * ct->rotation();
            bool wasLive = c->childIndex >= 0;
            if (!Same(cs, c->scale) || c->shapeDirty || wasLive != NonZero(cs)) {
                c->shapeDirty = true;
                rebuild = true;
            } else if (!Same(lp, c->pos) || !Same(lq, c->rot)) {
                recalc = true;
            }
            c->pos = lp;
            c->rot = lq;
            c->scale = cs;
            if (recalc && !rebuild && wasLive)
                b.compound->updateChildTransform(c->childIndex, ChildTransform(*c), false);
        }
        if (rebuild)
            RebuildCompound(b);
        else if (recalc)
            b.compound->recalculateLocalAabb();
        if (b.settingsDirty) ApplySettings(b);
        bool added = false;
        if (!b.inWorld) {
            world.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
            b.body->forceActivationState(DISABLE_DEACTIVATION);
            b.inWorld = true;
            added = true;
        }
        if (!b.written || !Same(p, b.writtenPos) || !Same(q, b.writtenRot)) {
            // The transform was moved by the game: the body follows (keeping its velocity).
            btTransform tr(ToBt(q), ToBt(p));
            b.body->setWorldTransform(tr);
            b.body->setInterpolationWorldTransform(tr);
            b.writtenPos = p;
            b.writtenRot = q;
            b.written = true;
            world.updateSingleAabb(b.body.get());
        } else if (rebuild || recalc || added) {
            world.updateSingleAabb(b.body.get());
        }
    }

    void RefreshStandalone(ColliderRec& r) {
        Transform* t = r.collider->transform();
        Vector3 cs = t->lossyScale();
        Vector3 cp = t->position();
        Quaternion cq = t->rotation();
        if (!NonZero(cs)) {
            RemoveObject(r);
            r.scale = cs;
            return;
        }
        bool rebuild = r.shapeDirty || !r.shape || !Same(cs, r.scale) || r.builtTrigger != r.collider->isTrigger();
        bool moved = !Same(cp, r.pos) || !Same(cq, r.rot);
        r.pos = cp;
        r.rot = cq;
        r.scale = cs;
        if (rebuild) {
            RemoveObject(r);
            BuildShape(r, cs, false);
            r.builtTrigger = r.collider->isTrigger();
            if (!r.shape) return;
            if (!r.object) r.object = std::make_unique<btCollisionObject>();
            r.object->setCollisionShape(r.shape.get());
            r.object->setUserPointer(&r);
            r.object->setUserIndex(kTagCollider);
            int flags = r.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            if (r.builtTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            r.object->setCollisionFlags(flags);
            // Static objects need no per-step bounds update; moved ones are updated here.
            r.object->forceActivationState(r.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        }
        if (!r.shape || !r.object) return;
        if (rebuild || moved || !r.inWorld) {
            Vector3 offset = cq * Vector3::Scale(cs, CenterOf(*r.collider));
            r.object->setWorldTransform(btTransform(ToBt(cq), ToBt(cp + offset)));
        }
        if (!r.inWorld) {
            world.addCollisionObject(r.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
            r.inWorld = true;
        } else if (moved) {
            world.updateSingleAabb(r.object.get());
        }
    }

    void Refresh() {
        uint64_t epoch = TransformChangeCount();
        if (!structureDirty && !reassign && epoch == syncedEpoch) return;
        if (reassign) Reassign();
        for (auto& b : bodies)
            RefreshBody(*b);
        for (auto& c : colliders)
            if (c->placed && !c->solidInBody) RefreshStandalone(*c);
        structureDirty = false;
        syncedEpoch = TransformChangeCount();
    }

    // [SECTION] step

    void Step() {
        Refresh();
        const float dt = Time::fixedDeltaTime();
        for (auto& bp : bodies) {
            BodyRec& b = *bp;
            if (!b.inWorld || (!b.hasMove && !b.hasMoveRot)) continue;
            btTransform tr = b.body->getWorldTransform();
            if (b.hasMove) tr.setOrigin(ToBt(b.movePos));
            if (b.hasMoveRot) tr.setRotation(ToBt(b.moveRot));
            b.body->setWorldTransform(tr);
            // A kinematic body keeps its old interpolation pose, so Bullet derives the
            // velocity it pushes dynamic bodies with; a dynamic body simply starts there.
            if (!b.builtKinematic) b.body->setInterpolationWorldTransform(tr);
        }
        world.stepSimulation(dt, 0, dt);
        for (auto& bp : bodies) {
            BodyRec& b = *bp;
            if (!b.inWorld) continue;
            if (!b.builtKinematic || b.hasMove || b.hasMoveRot) {
                const btTransform& tr = b.body->getWorldTransform();
                Transform* t = b.rb->transform();
                t->SetPositionAndRotation(FromBt(tr.getOrigin()), FromBt(tr.getRotation()));
                b.writtenPos = t->position();
                b.writtenRot = t->rotation();
                b.written = true;
            }
            b.hasMove = false;
            b.hasMoveRot = false;
        }
    }

    // [SECTION] contacts

    void Gather() {
        found.clear();
        const int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            const btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(m);
            const btCollisionObject* o0 = man->getBody0();
            const btCollisionObject* o1 = man->getBody1();
            for (int p = 0; p < man->getNumContacts(); ++p) {
                const btManifoldPoint& pt = man->getContactPoint(p);
                if (pt.getDistance() > kTouchDistance) continue;
                ColliderRec* r0 = RecOf(o0, pt.m_index0);
                ColliderRec* r1 = RecOf(o1, pt.m_index1);
                if (!r0 || !r1 || !ShouldCollide(*r0, *r1)) continue;
                Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from collider 1 towards collider 0
                Vector3 point = FromBt(pt.getPositionWorldOnB());
                if (r0->seq > r1->seq) {
                    std::swap(r0, r1);
                    normal = -normal;
                    point = FromBt(pt.getPositionWorldOnA());
                }
                bool trigger = r0->collider->isTrigger() || r1->collider->isTrigger();
                FoundContact* entry = nullptr;
                for (auto& f : found)
                    if (f.touch.a == r0->seq && f.touch.b == r1->seq && f.touch.trigger == trigger) entry = &f;
                if (!entry) {
                    found.push_back({});
                    entry = &found.back();
                    entry->touch = {r0->seq, r1->seq, trigger, r0->collider->id(), r1->collider->id()};
                    entry->points.clear();
                    entry->impulse = {};
                }
                entry->points.push_back({point, normal, pt.getDistance(), r0->collider, r1->collider});
                entry->impulse += normal * pt.getAppliedImpulse();
            }
        }
        std::sort(found.begin(), found.end(),
                  [](const FoundContact& x, const FoundContact& y) { return x.touch < y.touch; });
    }

    static Collider* Resolve(ObjectId id) {
        auto* c = static_cast<Collider*>(Object::Resolve(id));
        return c && c->_rec ? c : nullptr;
    }

    static Vector3 VelocityOf(const Collider* c) {
        Rigidbody* rb = c ? c->attachedRigidbody() : nullptr;
        return rb ? rb->velocity() : Vector3{};
    }

    static void DeliverSide(Collider& self, Collider& other, TouchEvent ev, bool trigger, const FoundContact* contact,
                            bool selfIsA) {
        GameObject* targets[2] = {self.gameObject(), nullptr};
        if (self._rec && self._rec->body && self._rec->body->rb->gameObject() != self.gameObject())
            targets[1] = self._rec->body->rb->gameObject();
        Collision collision;
        if (!trigger) {
            collision.collider = &other;
            collision.rigidbody = other.attachedRigidbody();
            collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other.gameObject();
            collision.transform = collision.gameObject->transform();
            collision.relativeVelocity = VelocityOf(&self) - VelocityOf(&other);
            if (contact) {
                collision.impulse = selfIsA ? contact->impulse : -contact->impulse;
                for (const ContactPoint& p : contact->points)
                    collision.contacts.push_back(
                        {p.point, selfIsA ? p.normal : -p.normal, p.separation, &self, &other});
            }
        }
        ObjectId selfId = self.id(), otherId = other.id();
        for (GameObject* go : targets) {
            if (!go) continue;
            World::Get().ForEachBehaviour(go, [&](Behaviour& b) {
                // A callback may have removed either side; stop delivering once it has.
                if (!Object::Resolve(selfId) || !Object::Resolve(otherId)) return;
                World::Get().SafeCall(&b, "contact callback", [&] {
                    if (trigger) {
                        if (ev == TouchEvent::Enter)
                            PhysicsWorldAccess::TriggerEnter(b, other);
                        else if (ev == TouchEvent::Stay)
                            PhysicsWorldAccess::TriggerStay(b, other);
                        else
                            PhysicsWorldAccess::TriggerExit(b, other);
                    } else {
                        if (ev == TouchEvent::Enter)
                            PhysicsWorldAccess::CollisionEnter(b, collision);
                        else if (ev == TouchEvent::Stay)
                            PhysicsWorldAccess::CollisionStay(b, collision);
                        else
                            PhysicsWorldAccess::CollisionExit(b, collision);
                    }
                });
            });
        }
    }

    static void Deliver(const Touch& t, TouchEvent ev, const FoundContact* contact, bool exitToGoneSide = false) {
        Collider* a = static_cast<Collider*>(Object::Resolve(t.ca));
        Collider* b = static_cast<Collider*>(Object::Resolve(t.cb));
        if (!a || !b) return;
        bool aLive = a->_rec != nullptr, bLive = b->_rec != nullptr;
        if (aLive || exitToGoneSide) DeliverSide(*a, *b, ev, t.trigger, contact, true);
        if (bLive || exitToGoneSide) DeliverSide(*b, *a, ev, t.trigger, contact, false);
    }

    void Dispatch() {
        Gather();
        struct Pending {
            Touch touch;
            TouchEvent ev;
            size_t contact;  // index into found, or npos
        };
        std::vector<Pending> events;
        std::vector<Touch> next;
        next.reserve(found.size());
        size_t i = 0, j = 0;
        constexpr size_t npos = ~size_t{0};
        while (i < touching.size() || j < found.size()) {
            if (j >= found.size() || (i < touching.size() && touching[i] < found[j].touch)) {
                events.push_back({touching[i], TouchEvent::Exit, npos});
                ++i;
            } else if (i >= touching.size() || found[j].touch < touching[i]) {
                events.push_back({found[j].touch, TouchEvent::Enter, j});
                next.push_back(found[j].touch);
                ++j;
            } else {
                events.push_back({found[j].touch, TouchEvent::Stay, j});
                next.push_back(found[j].touch);
                ++i;
                ++j;
            }
        }
        touching = std::move(next);
        // Callbacks can add or remove colliders; keep what was found for this dispatch.
        std::vector<FoundContact> contacts = found;
        for (const Pending& e : events) {
            Collider* a = Resolve(e.touch.ca);
            Collider* b = Resolve(e.touch.cb);
            if (e.ev != TouchEvent::Exit && (!a || !b)) continue;
            Deliver(e.touch, e.ev, e.contact == npos ? nullptr : &contacts[e.contact]);
        }
    }

    // Exit for every pair of a collider that leaves the world; only the side that stays
    // hears of it.
    void EndTouchesOf(const ColliderRec& r, bool notify) {
        std::vector<Touch> ended;
        auto keep = std::remove_if(touching.begin(), touching.end(), [&](const Touch& t) {
            if (t.a != r.seq && t.b != r.seq) return false;
            ended.push_back(t);
            return true;
        });
        touching.erase(keep, touching.end());
        if (!notify) return;
        for (const Touch& t : ended) {
            Collider* a = static_cast<Collider*>(Object::Resolve(t.ca));
            Collider* b = static_cast<Collider*>(Object::Resolve(t.cb));
            if (!a || !b) continue;
            if (t.a == r.seq && b->_rec) DeliverSide(*b, *a, TouchEvent::Exit, t.trigger, nullptr, false);
            if (t.b == r.seq && a->_rec) DeliverSide(*a, *b, TouchEvent::Exit, t.trigger, nullptr, true);
        }
    }

    // [SECTION] queries

    // Whether a query with that mask and trigger rule looks at the proxy's object: a
    // collider it accepts, or a compound body whose child colliders are sorted out per hit.
    static bool QueryWants(btBroadphaseProxy* proxy, int mask, bool triggers) {
        Info i = InfoOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (i.col) return Accept(*i.col, mask, triggers);
        return i.body && !i.body->children.empty();
    }

    struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
        int mask;
        bool triggers;
        ColliderRec* hitRec = nullptr;
        RayCallback(const btVector3& from, const btVector3& to, int m, bool t)
            : ClosestRayResultCallback(from, to), mask(m), triggers(t) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return QueryWants(proxy, mask, triggers); }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRec* rec = RecOf(r.m_collisionObject, index);
            if (!rec || !Accept(*rec, mask, triggers)) return m_closestHitFraction;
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
        bool needsCollision(btBroadphaseProxy* proxy) const override { return QueryWants(proxy, mask, triggers); }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
            // Colliders the sphere already overlaps where it starts are not reported.
            if (r.m_hitFraction <= 1e-6f) return m_closestHitFraction;
            int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            ColliderRec* rec = RecOf(r.m_hitCollisionObject, index);
            if (!rec || !Accept(*rec, mask, triggers)) return m_closestHitFraction;
            hitRec = rec;
            return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
        }
    };
};

namespace {
std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}
StaticReset resetPhysicsWorld([] { Instance().reset(); });

bool CompoundChildFilter(const btCollisionShape* s0, const btCollisionShape* s1) {
    auto* r0 = static_cast<const ColliderRec*>(s0 ? s0->getUserPointer() : nullptr);
    auto* r1 = static_cast<const ColliderRec*>(s1 ? s1->getUserPointer() : nullptr);
    if (!r0 || !r1) return true;
    return PhysicsWorld::Impl::ShouldCollide(*r0, *r1);
}
}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    auto& w = Instance();
    if (!w) w.reset(new PhysicsWorld());
    return *w;
}

PhysicsWorld* PhysicsWorld::IfExists() {
    return Instance().get();
}

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {
    g_impl = _impl.get();
    _impl->stepHook = Engine::AddPhaseHook(EnginePhase::PhysicsStep, [] {
        if (auto* w = IfExists()) w->_impl->Step();
    });
    _impl->contactHook = Engine::AddPhaseHook(EnginePhase::PhysicsContacts, [] {
        if (auto* w = IfExists()) w->_impl->Dispatch();
    });
}

PhysicsWorld::~PhysicsWorld() {
    Engine::RemovePhaseHook(_impl->stepHook);
    Engine::RemovePhaseHook(_impl->contactHook);
    if (g_impl == _impl.get()) g_impl = nullptr;
    _impl.reset();
}

void PhysicsWorld::Add(Collider* c) {
    if (c->_rec) return;
    auto rec = std::make_unique<ColliderRec>();
    rec->collider = c;
    rec->id = c->id();
    rec->seq = _impl->nextSeq++;
    c->_rec = rec.get();
    _impl->Attach(*rec, Impl::FindBody(*c));
    _impl->colliders.push_back(std::move(rec));
}

void PhysicsWorld::Remove(Collider* c, bool notify) {
    ColliderRec* r = c->_rec;
    if (!r) return;
    _impl->Detach(*r);
    // Leaving the world ends every touch; the other sides are told while this one still exists.
    c->_rec = nullptr;
    _impl->EndTouchesOf(*r, notify);
    auto& v = _impl->colliders;
    v.erase(std::remove_if(v.begin(), v.end(), [r](const auto& p) { return p.get() == r; }), v.end());
}

void PhysicsWorld::ShapeChanged(Collider* c) {
    if (!c->_rec) return;
    c->_rec->shapeDirty = true;
    if (c->_rec->solidInBody && c->_rec->body) c->_rec->body->compoundDirty = true;
    _impl->structureDirty = true;
}

void PhysicsWorld::TriggerChanged(Collider* c) {
    if (!c->_rec) return;
    _impl->reassign = true;
    _impl->structureDirty = true;
}

Rigidbody* PhysicsWorld::BodyOf(const Collider* c) const {
    if (!c->_rec) return nullptr;
    if (_impl->reassign) return Impl::FindBody(*c) ? Impl::FindBody(*c)->rb : nullptr;
    return c->_rec->body ? c->_rec->body->rb : nullptr;
}

void PhysicsWorld::Add(Rigidbody* rb) {
    if (rb->_rec) return;
    auto rec = std::make_unique<BodyRec>();
    rec->rb = rb;
    rec->seq = _impl->nextSeq++;
    rec->compound = std::make_unique<btCompoundShape>(true, 0);
    btRigidBody::btRigidBodyConstructionInfo info(std::max(rb->_mass, kMinMass), nullptr, rec->compound.get());
    info.m_angularDamping = 0.05f;
    rec->body = std::make_unique<btRigidBody>(info);
    rec->body->setUserPointer(rec.get());
    rec->body->setUserIndex(kTagBody);
    rec->body->setFlags(rec->body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rec->body->setLinearVelocity(ToBt(rb->_velocity));
    rec->body->setAngularVelocity(ToBt(rb->_angularVelocity));
    rb->_rec = rec.get();
    _impl->bodies.push_back(std::move(rec));
    _impl->reassign = true;
    _impl->structureDirty = true;
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    BodyRec* b = rb->_rec;
    if (!b) return;
    rb->_velocity = FromBt(b->body->getLinearVelocity());
    rb->_angularVelocity = FromBt(b->body->getAngularVelocity());
    std::vector<ColliderRec*> members = b->members;
    for (ColliderRec* c : members)
        _impl->Detach(*c);
    if (b->inWorld) _impl->world.removeRigidBody(b->body.get());
    rb->_rec = nullptr;
    auto& v = _impl->bodies;
    v.erase(std::remove_if(v.begin(), v.end(), [b](const auto& p) { return p.get() == b; }), v.end());
    _impl->reassign = true;
    _impl->structureDirty = true;
}

void PhysicsWorld::SettingsChanged(Rigidbody* rb) {
    if (!rb->_rec) return;
    rb->_rec->settingsDirty = true;
    _impl->structureDirty = true;
}

Vector3 PhysicsWorld::Velocity(const Rigidbody* rb) const {
    return rb->_rec ? FromBt(rb->_rec->body->getLinearVelocity()) : rb->_velocity;
}

void PhysicsWorld::SetVelocity(Rigidbody* rb, Vector3 v) {
    if (rb->_rec) rb->_rec->body->setLinearVelocity(ToBt(v) * LinearFactor(rb));
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody* rb) const {
    return rb->_rec ? FromBt(rb->_rec->body->getAngularVelocity()) : rb->_angularVelocity;
}

void PhysicsWorld::SetAngularVelocity(Rigidbody* rb, Vector3 v) {
    if (rb->_rec) rb->_rec->body->setAngularVelocity(ToBt(v) * AngularFactor(rb));
}

Vector3 PhysicsWorld::Position(const Rigidbody* rb) {
    _impl->Refresh();
    if (rb->_rec && rb->_rec->inWorld) return FromBt(rb->_rec->body->getWorldTransform().getOrigin());
    return rb->transform()->position();
}

Quaternion PhysicsWorld::Rotation(const Rigidbody* rb) {
    _impl->Refresh();
    if (rb->_rec && rb->_rec->inWorld) return FromBt(rb->_rec->body->getWorldTransform().getRotation());
    return rb->transform()->rotation();
}

void PhysicsWorld::MovePosition(Rigidbody* rb, Vector3 p) {
    if (!rb->_rec) return;
    rb->_rec->hasMove = true;
    rb->_rec->movePos = p;
}

void PhysicsWorld::MoveRotation(Rigidbody* rb, Quaternion q) {
    if (!rb->_rec) return;
    rb->_rec->hasMoveRot = true;
    rb->_rec->moveRot = q.normalized();
}

void PhysicsWorld::AddForce(Rigidbody* rb, Vector3 force, ForceMode mode) {
    BodyRec* b = rb->_rec;
    if (!b || b->builtKinematic || rb->_isKinematic) return;
    btRigidBody& body = *b->body;
    const float mass = std::max(rb->_mass, kMinMass);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            body.applyCentralForce(ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(force / mass) * LinearFactor(rb));
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(force) * LinearFactor(rb));
            break;
    }
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           bool hitTriggers) {
    Vector3 dir = direction.normalized();
    if (dir == Vector3::zero() || !(maxDistance > 0.0f)) return false;
    float length = std::min(maxDistance, kMaxQueryDistance);
    _impl->Refresh();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    Impl::RayCallback cb(from, to, layerMask, hitTriggers);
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
    Impl::SweepCallback cb(from.getOrigin(), to.getOrigin(), layerMask, hitTriggers);
    _impl->world.convexSweepTest(&sphere, from, to, cb, 0.0f);
    if (!cb.hasHit() || !cb.hitRec) return false;
    hit.collider = cb.hitRec->collider;
    hit.point = FromBt(cb.m_hitPointWorld);
    hit.normal = FromBt(cb.m_hitNormalWorld).normalized();
    hit.distance = cb.m_closestHitFraction * length;
    return true;
}

void PhysicsWorld::Sync() {
    _impl->Refresh();
}

btCollisionWorld& PhysicsWorld::QueryWorld() {
    _impl->Refresh();
    return _impl->world;
}

bool PhysicsWorld::QueryWants(btBroadphaseProxy* proxy, int layerMask, bool hitTriggers) {
    return Impl::QueryWants(proxy, layerMask, hitTriggers);
}

Collider* PhysicsWorld::QueryCollider(const btCollisionObject* object, int childIndex, int layerMask,
                                      bool hitTriggers) {
    ColliderRec* rec = Impl::RecOf(object, childIndex);
    return rec && Impl::Accept(*rec, layerMask, hitTriggers) ? rec->collider : nullptr;
}

void PhysicsWorld::GravityChanged() {
    _impl->world.setGravity(ToBt(Physics::gravity()));
    for (auto& b : _impl->bodies)
        b->settingsDirty = true;
    _impl->structureDirty = true;
}

void PhysicsWorld::MatrixChanged() {
    // Taking every object out and back in makes Bullet ask the pair filter anew.
    Impl& w = *_impl;
    for (auto& b : w.bodies)
        if (b->inWorld) {
            w.world.removeRigidBody(b->body.get());
            w.world.addRigidBody(b->body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        }
    for (auto& c : w.colliders)
        if (c->inWorld) {
            w.world.removeCollisionObject(c->object.get());
            w.world.addCollisionObject(c->object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        }
}

}  // namespace engine::detail
