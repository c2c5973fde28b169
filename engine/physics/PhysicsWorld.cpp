// The simulation behind Collider, Rigidbody and Physics, on Bullet: the world's lifetime,
// where each collider goes, and the calls bodies and colliders make. The other parts
// are named in PhysicsWorld.Internal.h.
//
// [SECTION] world       built on first use, hooked into the fixed step, torn down by the reset
// [SECTION] filtering   the near callback that re-checks every pair
// [SECTION] placement   colliders join static objects, body compounds or trigger objects
// [SECTION] calls       what colliders and bodies ask of the world

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/PhysicsWorld.Internal.h"

#include "engine/physics/BlockPool.h"

namespace engine::detail {

// [SECTION] world

namespace {
// Owns the single physics world and turns calls from colliders and bodies into records and dirty
// flags. Most changes are only noted here: the next Refresh, run by a step or a query, reassigns
// colliders to bodies, builds shapes and moves objects in Bullet. Each Collider or Rigidbody
// points to its record through _rec, and a null _rec means it is not in the world. Transform
// watchers link a moved transform to the records that depend on it. The pointer below lets the
// near callback, a plain function without an instance, reach the current world.
PhysicsWorld::Impl* g_impl = nullptr;
bool CompoundChildFilter(const btCollisionShape* s0, const btCollisionShape* s1);
}  // namespace

PhysicsWorld::Impl::Impl() {
    filter.impl = this;
    world.impl = this;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    dispatcher.setNearCallback(&Impl::NearCallback);
    // With this off, StepWorld::updateAabbs visits only the waking objects; a moved static object
    // needs its own bounds update.
    world.setForceUpdateAllAabbs(false);
    world.setGravity(ToBt(Physics::gravity()));
    // These two hooks are global to Bullet, not part of one world, which is why the destructor
    // clears them only if they still hold this function.
    gCompoundChildShapePairCallback = &CompoundChildFilter;
    gCompoundCompoundChildShapePairCallback = &CompoundChildFilter;
}

PhysicsWorld::Impl::~Impl() {
    // Take every object out of Bullet before the records that own them go.
    for (auto& b : bodies) {
        if (b->inWorld) world.removeRigidBody(b->body.get());
        // A Collider or Rigidbody can outlive the world; with a null _rec its later calls find no
        // record instead of a dangling one.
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

namespace {
// A static inside a function is built on first use, so it is ready whenever other static objects
// ask for it.
std::unique_ptr<PhysicsWorld>& Instance() {
    static std::unique_ptr<PhysicsWorld> world;
    return world;
}
// The reset destroys the world and leaves the pointer empty, so the next Get starts a new one.
StaticReset resetPhysicsWorld([] { Instance().reset(); });

// Decides for two child shapes inside compounds. A pair of bodies can pass the filter as a whole
// while some of their colliders must not touch, so each child pair is tested through the records
// BuildShape attached. A shape without a record is let through.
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

// Never creates a world, so callers must handle null.
PhysicsWorld* PhysicsWorld::IfExists() {
    return Instance().get();
}

// The comma expression runs UsePhysicsBlockPool before the Impl, and with it the Bullet objects it
// holds, is constructed.
PhysicsWorld::PhysicsWorld() : _impl((UsePhysicsBlockPool(), std::make_unique<Impl>())) {
    g_impl = _impl.get();
    _impl->stepHook = Engine::AddPhaseHook(EnginePhase::PhysicsStep, [] {
        // The hook looks the world up on each call instead of capturing it, and does nothing if
        // there is none.
        if (auto* w = IfExists()) w->_impl->Step();
    });
    _impl->contactHook = Engine::AddPhaseHook(EnginePhase::PhysicsContacts, [] {
        if (auto* w = IfExists()) w->_impl->Dispatch();
    });
}

// The hooks go first so that no phase can call into a world being torn down, and g_impl is cleared
// before the Impl it points to is destroyed.
PhysicsWorld::~PhysicsWorld() {
    Engine::RemovePhaseHook(_impl->stepHook);
    Engine::RemovePhaseHook(_impl->contactHook);
    if (g_impl == _impl.get()) g_impl = nullptr;
    _impl.reset();
}

// [SECTION] filtering

void PhysicsWorld::Impl::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    // Re-checked every step: layers, kinds and trigger flags may have changed since
    // the pair was made.
    if (g_impl && !g_impl->ObjectsMayCollide(static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                                             static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject)))
        return;
    // Pairs that pass go to Bullet's own narrow phase; a refused pair stays in the pair cache and
    // is asked about again in the next step.
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

// [SECTION] placement

BodyRec* PhysicsWorld::Impl::FindBody(const Collider& c) {
    // The search starts at the collider's own object and goes up, so the nearest body wins. A
    // Rigidbody without a record is passed over and the search goes on above it.
    for (const Transform* t = c.transform(); t; t = t->parent()) {
        Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->_rec) return rb->_rec;
    }
    return nullptr;
}

// Only takes the object out of Bullet; the object and its shape stay in the record for adding
// again. A second call does nothing.
void PhysicsWorld::Impl::RemoveObject(ColliderRec& r) {
    if (r.inWorld) {
        world.removeCollisionObject(r.object.get());
        QueryIndexChanged();
    }
    r.inWorld = false;
}

// Undoes Attach: the collider leaves the world and its body's member list. The record, its shape
// and its watcher stay, so Reassign can attach it elsewhere straight away.
void PhysicsWorld::Impl::Detach(ColliderRec& r) {
    if (!r.placed) return;
    RemoveObject(r);
    r.object.reset();
    if (r.body) {
        auto& m = r.body->members;
        m.erase(std::remove(m.begin(), m.end(), &r), m.end());
        // Only solid members are in the compound, so losing a trigger needs no rebuild.
        if (r.solidInBody) r.body->compoundDirty = true;
    }
    r.body = nullptr;
    r.solidInBody = false;
    r.childIndex = -1;
    r.placed = false;
    structureDirty = true;
}

// Files the collider under a body, or under none, and leaves the building to the next Refresh. The
// record must be detached or new, as nothing here removes it from an earlier body.
void PhysicsWorld::Impl::Attach(ColliderRec& r, BodyRec* body) {
    r.body = body;
    r.solidInBody = body && !r.collider->isTrigger();
    r.builtTrigger = r.collider->isTrigger();
    r.childIndex = -1;
    r.shapeDirty = true;
    // NaN equals no number, so it marks the pose and scale as not known yet.
    r.pos = {kNaN, kNaN, kNaN};
    r.scale = {kNaN, kNaN, kNaN};
    if (body) {
        auto& m = body->members;
        // Members stay sorted by seq, which fixes the order of compound children whatever the
        // order of attaching: seq 5 goes between 3 and 7.
        auto at = std::lower_bound(m.begin(), m.end(), r.seq,
                                   [](const ColliderRec* x, uint64_t seq) { return x->seq < seq; });
        m.insert(at, &r);
        if (r.solidInBody) body->compoundDirty = true;
    }
    r.placed = true;
    structureDirty = true;
    NotePlacement(r);
}

// Queues the collider for the next full Refresh, once. The list holds plain pointers, so Remove
// has to take a collider out before its record is recycled.
void PhysicsWorld::Impl::NotePlacement(ColliderRec& r) {
    if (r.placementPending) return;
    r.placementPending = true;
    placedColliders.push_back(&r);
}

void PhysicsWorld::Impl::AddWatcher(ObjectId transform, Watcher w) {
    const uint64_t key = KeyOf(transform);
    auto it = watchers.find(key);
    if (it == watchers.end()) {
        if (spareWatchers.empty()) {
            it = watchers.emplace(key, std::vector<Watcher>{}).first;
        } else {
            // A parked map node keeps its vector's storage, so reusing it saves allocations. Its
            // key may be changed only while it is outside the map.
            auto node = std::move(spareWatchers.back());
            spareWatchers.pop_back();
            node.key() = key;
            it = watchers.insert(std::move(node)).position;
        }
    }
    it->second.push_back(w);
}

void PhysicsWorld::Impl::RemoveWatcher(ObjectId transform, const void* rec) {
    auto it = watchers.find(KeyOf(transform));
    if (it == watchers.end()) return;
    auto& list = it->second;
    // A watcher holds either a collider or a body, so one address can be compared with both
    // fields.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [rec](const Watcher& w) { return w.collider == rec || w.body == rec; }),
               list.end());
    // The node is parked only once its list is empty, so whoever reuses it starts without old
    // watchers.
    if (list.empty()) spareWatchers.push_back(watchers.extract(it));
}

// Finds the body for each collider anew and moves only those whose body or trigger flag differs.
// The rest keep their shapes and their place in Bullet.
void PhysicsWorld::Impl::Reassign() {
    for (auto& c : colliders) {
        BodyRec* target = FindBody(*c->collider);
        if (c->placed && target == c->body && c->builtTrigger == c->collider->isTrigger()) continue;
        Detach(*c);
        Attach(*c, target);
    }
    reassign = false;
}

// [SECTION] calls

void PhysicsWorld::Add(Collider* c) {
    // A collider that already has a record is not added twice.
    if (c->_rec) return;
    std::unique_ptr<ColliderRec> rec;
    if (_impl->spareColliders.empty()) {
        rec = std::make_unique<ColliderRec>();
    } else {
        rec = std::move(_impl->spareColliders.back());
        _impl->spareColliders.pop_back();
    }
    rec->collider = c;
    rec->id = c->id();
    // A recycled record gets a new number as well, so seq always follows the order of
    // registration.
    rec->seq = _impl->nextSeq++;
    // The id is kept because on removal the transform may no longer resolve; the watcher can still
    // be found by it.
    rec->transformId = c->transform()->id();
    TransformWatch::Watch(c->transform());
    _impl->AddWatcher(rec->transformId, {rec.get(), nullptr});
    c->_rec = rec.get();
    _impl->Attach(*rec, Impl::FindBody(*c));
    // Moving the unique_ptr doesn't move the record, so the pointers already held by the collider,
    // the watcher and the member list stay valid.
    _impl->colliders.push_back(std::move(rec));
}

// Cuts every link to the record before recycling it: world, body, placement queue, watcher and
// touches. The notify flag is handed on to EndTouchesOf.
void PhysicsWorld::Remove(Collider* c, bool notify) {
    ColliderRec* r = c->_rec;
    if (!r) return;
    _impl->Detach(*r);
    // Leaving the world ends every touch; the other sides are told while this one still exists.
    c->_rec = nullptr;
    if (r->placementPending) {
        auto& placed = _impl->placedColliders;
        placed.erase(std::remove(placed.begin(), placed.end(), r), placed.end());
    }
    if (auto* t = static_cast<Transform*>(Object::Resolve(r->transformId))) TransformWatch::Unwatch(t);
    _impl->RemoveWatcher(r->transformId, r);
    _impl->EndTouchesOf(*r, notify);
    auto& v = _impl->colliders;
    auto it = std::find_if(v.begin(), v.end(), [r](const auto& p) { return p.get() == r; });
    if (it == v.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy the record.
    std::unique_ptr<ColliderRec> spare = std::move(*it);
    v.erase(it);
    *spare = ColliderRec{};  // its Bullet objects go; the record itself serves the next collider
    _impl->spareColliders.push_back(std::move(spare));
}

// Only marks the change; the shape is built in the next Refresh, so setting size and centre one
// after the other costs one build.
void PhysicsWorld::ShapeChanged(Collider* c) {
    if (!c->_rec) return;
    c->_rec->shapeDirty = true;
    if (c->_rec->solidInBody && c->_rec->body) c->_rec->body->compoundDirty = true;
    _impl->structureDirty = true;
    _impl->NotePlacement(*c->_rec);
}

// The trigger flag decides between a place in the body's compound and an object of its own, so a
// change calls for reassignment, not just a new shape.
void PhysicsWorld::TriggerChanged(Collider* c) {
    if (!c->_rec) return;
    _impl->reassign = true;
    _impl->structureDirty = true;
}

Rigidbody* PhysicsWorld::BodyOf(const Collider* c) const {
    if (!c->_rec) return nullptr;
    // While a reassignment is pending the stored body may be out of date, so the hierarchy is
    // searched instead.
    if (_impl->reassign) return Impl::FindBody(*c) ? Impl::FindBody(*c)->rb : nullptr;
    return c->_rec->body ? c->_rec->body->rb : nullptr;
}

// Creates a body with an empty compound that is not yet in the world. The next Refresh moves the
// colliders below it over, fills the compound, applies the settings and adds the body.
void PhysicsWorld::Add(Rigidbody* rb) {
    if (rb->_rec) return;
    auto rec = std::make_unique<BodyRec>();
    rec->rb = rb;
    rec->seq = _impl->nextSeq++;
    rec->transformId = rb->transform()->id();
    TransformWatch::Watch(rb->transform());
    _impl->AddWatcher(rec->transformId, {nullptr, rec.get()});
    rec->compound = std::make_unique<btCompoundShape>(true, 0);
    // No motion state is given; poses are exchanged directly in RefreshBody and Step.
    btRigidBody::btRigidBodyConstructionInfo info(std::max(rb->_mass, kMinMass), nullptr, rec->compound.get());
    info.m_angularDamping = 0.05f;
    rec->body = std::make_unique<btRigidBody>(info);
    rec->body->setUserPointer(rec.get());
    rec->body->setUserIndex(kTagBody);
    // Keeps Bullet from overwriting the body's own gravity when it is added or when the world's
    // gravity is set. ApplySettings sets it instead, which is how a single body can do without
    // gravity.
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
    // The velocities are saved while the Bullet body exists, so the getters still answer and a
    // later Add resumes with them.
    rb->_velocity = FromBt(b->body->getLinearVelocity());
    rb->_angularVelocity = FromBt(b->body->getAngularVelocity());
    // A copy is needed because Detach erases from b->members during the loop.
    std::vector<ColliderRec*> members = b->members;
    for (ColliderRec* c : members)
        _impl->Detach(*c);
    if (b->inWorld) _impl->world.removeRigidBody(b->body.get());
    _impl->QueryIndexChanged();
    rb->_rec = nullptr;
    if (auto* t = static_cast<Transform*>(Object::Resolve(b->transformId))) TransformWatch::Unwatch(t);
    _impl->RemoveWatcher(b->transformId, b);
    auto& v = _impl->bodies;
    // Destroys the record, so b must not be used after this.
    v.erase(std::remove_if(v.begin(), v.end(), [b](const auto& p) { return p.get() == b; }), v.end());
    // The detached colliders are placed nowhere now; Reassign gives them to a body further up or
    // makes them standalone.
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
    // The factor removes frozen axes: (1, 2, 3) with y frozen becomes (1, 0, 3).
    if (rb->_rec) rb->_rec->body->setLinearVelocity(ToBt(v) * LinearFactor(rb));
}

Vector3 PhysicsWorld::AngularVelocity(const Rigidbody* rb) const {
    return rb->_rec ? FromBt(rb->_rec->body->getAngularVelocity()) : rb->_angularVelocity;
}

void PhysicsWorld::SetAngularVelocity(Rigidbody* rb, Vector3 v) {
    if (rb->_rec) rb->_rec->body->setAngularVelocity(ToBt(v) * AngularFactor(rb));
}

Vector3 PhysicsWorld::Position(const Rigidbody* rb) {
    // Transform changes made since the last sync count too, so the answer can't lag behind the
    // game.
    _impl->Refresh();
    if (rb->_rec && rb->_rec->inWorld) return FromBt(rb->_rec->body->getWorldTransform().getOrigin());
    return rb->transform()->position();
}

Quaternion PhysicsWorld::Rotation(const Rigidbody* rb) {
    _impl->Refresh();
    if (rb->_rec && rb->_rec->inWorld) return FromBt(rb->_rec->body->getWorldTransform().getRotation());
    return rb->transform()->rotation();
}

// Only records the target; Step applies it, so of several calls before one step the last wins.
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

// Force and Acceleration add up in Bullet until the next step, while Impulse and VelocityChange
// alter the velocity at once. Bullet applies the linear factor to forces itself; the velocity
// cases must do it here.
void PhysicsWorld::AddForce(Rigidbody* rb, Vector3 force, ForceMode mode) {
    BodyRec* b = rb->_rec;
    // Both flags are checked because a change of _isKinematic reaches builtKinematic only at the
    // next sync.
    if (!b || b->builtKinematic || rb->_isKinematic) return;
    btRigidBody& body = *b->body;
    const float mass = std::max(rb->_mass, kMinMass);
    switch (mode) {
        case ForceMode::Force:
            body.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division: acceleration 3 on mass 2 is a
            // force of 6.
            body.applyCentralForce(ToBt(force * mass));
            break;
        case ForceMode::Impulse:
            // An impulse of 6 on mass 2 adds a velocity of 3.
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(force / mass) * LinearFactor(rb));
            break;
        case ForceMode::VelocityChange:
            body.setLinearVelocity(body.getLinearVelocity() + ToBt(force) * LinearFactor(rb));
            break;
    }
}

void PhysicsWorld::Sync() {
    _impl->Refresh();
}

// Bodies ignore the world's gravity, so each one has to pass through ApplySettings again to get
// the new value.
void PhysicsWorld::GravityChanged() {
    _impl->world.setGravity(ToBt(Physics::gravity()));
    for (auto& b : _impl->bodies)
        b->settingsDirty = true;
    _impl->structureDirty = true;
}

// Acts at once instead of marking the change for the next Refresh. Poses and velocities are
// untouched and inWorld stays true, since every object taken out goes straight back in.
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
    w.QueryIndexChanged();
}

}  // namespace engine::detail
