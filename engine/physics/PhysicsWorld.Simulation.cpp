// Transforms into the simulation, and one fixed step with its write-back.
//
// [SECTION] sync        transforms into the simulation
// [SECTION] step        one fixed step and the write-back

#include "engine/physics/PhysicsWorld.Internal.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine::detail {

// [SECTION] sync

btTransform PhysicsWorld::Impl::ChildTransform(const ColliderRec& r) {
    // The centre is scaled before it is rotated. With no rotation, position (5, 0, 0), scale 2 and
    // centre (1, 0, 0) give an origin of (7, 0, 0). For a solid part of a body, pos and rot are
    // relative to that body.
    Vector3 offset = r.rot * Vector3::Scale(r.scale, CenterOf(*r.collider));
    return btTransform(ToBt(r.rot), ToBt(r.pos + offset));
}

// Empties the compound and refills it from the body's solid members, so that childIndex is the
// position both in children and in the compound. Triggers are members too, but they are skipped
// because they have collision objects of their own.
void PhysicsWorld::Impl::RebuildCompound(BodyRec& b) {
    // The children leave before BuildShape runs, as it destroys shapes the compound still points
    // to. Taking the last one each time means no other child changes its index.
    while (b.compound->getNumChildShapes() > 0)
        b.compound->removeChildShapeByIndex(b.compound->getNumChildShapes() - 1);
    b.children.clear();
    for (ColliderRec* c : b.members) {
        if (!c->solidInBody) continue;
        c->childIndex = -1;
        // A collider with zero scale has no shape and keeps childIndex -1. RefreshBody compares
        // that with the current scale and rebuilds once the scale is usable again.
        if (!NonZero(c->scale)) {
            c->shape.reset();
            continue;
        }
        // Convex only, because Bullet's triangle mesh shape is meant for objects that don't move.
        if (c->shapeDirty || !c->shape) BuildShape(*c, c->scale, true);
        if (!c->shape) continue;
        c->childIndex = static_cast<int>(b.children.size());
        b.compound->addChildShape(ChildTransform(*c), c->shape.get());
        b.children.push_back(c);
    }
    b.compoundDirty = false;
    b.settingsDirty = true;  // mass properties follow the shape
}

// Carries the Rigidbody's settings over to the Bullet body. It must run after the compound is up
// to date, since the inertia is computed from the compound's children.
void PhysicsWorld::Impl::ApplySettings(BodyRec& b) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    bool kinematic = rb._isKinematic;
    // Bullet sorts out a body's pairs when it is added, so a switch between kinematic and dynamic
    // takes the body out. RefreshBody sees inWorld false right after this call and adds it again.
    if (b.inWorld && kinematic != b.builtKinematic) {
        world.removeRigidBody(&body);
        b.inWorld = false;
        QueryIndexChanged();
    }
    // The flags are read before setMassProps, which marks a body of zero mass as static; the later
    // setCollisionFlags replaces that mark.
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setGravity(btVector3(0, 0, 0));
    } else {
        // Bullet treats mass 0 as immovable, so a dynamic body gets at least kMinMass.
        float mass = std::max(rb._mass, kMinMass);
        btVector3 inertia(0, 0, 0);
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.setCollisionFlags(flags);
        // Gravity has to follow setMassProps, because Bullet stores it as a force worked out from
        // the current mass.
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

// Brings one body in line with its transform and those of its colliders. The order matters: child
// poses first, then the compound, then the settings that depend on it, then adding to the world,
// and last the body's pose and bounds.
void PhysicsWorld::Impl::RefreshBody(BodyRec& b) {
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
        // The pose is relative to the body without dividing by its scale, as the collider's world
        // scale is already in the shape. An unrotated body at x 10 with a collider at x 12 gives
        // 2.
        Vector3 lp = inv * (ct->position() - p);
        Quaternion lq = inv * ct->rotation();
        bool wasLive = c->childIndex >= 0;
        // The last test catches a scale that went to zero or came back from it, where a child has
        // to leave or join the compound.
        if (!Same(cs, c->scale) || c->shapeDirty || wasLive != NonZero(cs)) {
            c->shapeDirty = true;
            rebuild = true;
        } else if (!Same(lp, c->pos) || !Same(lq, c->rot)) {
            recalc = true;
        }
        c->pos = lp;
        c->rot = lq;
        c->scale = cs;
        // A child that only moved is updated in place, with the compound's bounds left for one
        // recalculation after the loop. Once a rebuild is due this is skipped, since
        // RebuildCompound reads the stored poses anyway.
        if (recalc && !rebuild && wasLive) b.compound->updateChildTransform(c->childIndex, ChildTransform(*c), false);
    }
    if (rebuild)
        RebuildCompound(b);
    else if (recalc)
        b.compound->recalculateLocalAabb();
    // A rebuild sets settingsDirty, so new shapes reach the mass properties within the same call.
    if (b.settingsDirty) ApplySettings(b);
    bool added = false;
    if (!b.inWorld) {
        world.addRigidBody(b.body.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        b.body->forceActivationState(DISABLE_DEACTIVATION);
        b.inWorld = true;
        added = true;
        QueryIndexChanged();
    }
    // writtenPos and writtenRot hold the pose that physics and the transform last agreed on. If
    // the transform still has it, the body is left alone; any difference means something else
    // moved the object.
    if (!b.written || !Same(p, b.writtenPos) || !Same(q, b.writtenRot)) {
        // The transform was moved by the game: the body follows (keeping its velocity).
        btTransform tr(ToBt(q), ToBt(p));
        b.body->setWorldTransform(tr);
        // Without this, a kinematic body placed 5 units away would seem to have travelled there in
        // one step and would push others with that speed.
        b.body->setInterpolationWorldTransform(tr);
        b.writtenPos = p;
        b.writtenRot = q;
        b.written = true;
        world.updateSingleAabb(b.body.get());
    } else if (rebuild || recalc || added) {
        world.updateSingleAabb(b.body.get());
    }
}

// Syncs a collider that has its own collision object: one without a body, or a trigger that
// belongs to a body. Here pos, rot and scale are world values, unlike those of a solid part of a
// body.
void PhysicsWorld::Impl::RefreshStandalone(ColliderRec& r) {
    Transform* t = r.collider->transform();
    Vector3 cs = t->lossyScale();
    Vector3 cp = t->position();
    Quaternion cq = t->rotation();
    // Zero scale only takes the object out of the world. The stored scale then differs from the
    // next usable one, which forces a rebuild.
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
        // The object must be out of the world before BuildShape destroys the shape it points to.
        RemoveObject(r);
        BuildShape(r, cs, false);
        r.builtTrigger = r.collider->isTrigger();
        if (!r.shape) return;
        if (!r.object) r.object = std::make_unique<btCollisionObject>();
        r.object->setCollisionShape(r.shape.get());
        r.object->setUserPointer(&r);
        r.object->setUserIndex(kTagCollider);
        // A trigger on a body travels with it and so is kinematic; a collider without a body is
        // static.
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
        QueryIndexChanged();
    } else if (moved) {
        world.updateSingleAabb(r.object.get());
        if (!r.body) QueryIndexChanged();
    }
}

// The step's passes over the objects, restricted to those that can be awake.

void PhysicsWorld::Impl::StepWorld::updateAabbs() {
    // The constructor turns forced updates off, so the usual path below visits just the waking
    // list and leaves sleeping static objects alone. Those get new bounds from RefreshStandalone
    // when they move.
    if (getForceUpdateAllAabbs()) {
        btDiscreteDynamicsWorld::updateAabbs();
        return;
    }
    if (impl->queryIndex.dirty) impl->RebuildQueryIndex();
    for (btCollisionObject* o : impl->queryIndex.waking)
        if (o->isActive()) updateSingleAabb(o);
}

// Does the same work per body as Bullet's own pass, which derives a kinematic body's velocity from
// its last two poses, but walks the waking list.
void PhysicsWorld::Impl::StepWorld::saveKinematicState(btScalar timeStep) {
    if (impl->queryIndex.dirty) impl->RebuildQueryIndex();
    for (btCollisionObject* o : impl->queryIndex.waking) {
        btRigidBody* body = btRigidBody::upcast(o);
        if (body && body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

// Cheap when nothing happened, so queries can call it freely. Reassign comes before the
// structureDirty test because Detach and Attach set that flag.
void PhysicsWorld::Impl::Refresh() {
    if (!structureDirty && !reassign && !TransformWatch::AnyMoved()) return;
    if (reassign) Reassign();
    if (!structureDirty) {
        RefreshMoved();
        return;
    }
    // Every body; of the standalone colliders only those placed, reshaped or moved since
    // the last sync (for the others the sync would find nothing to do), in registration
    // order as over every collider.
    TakeMoved();
    // All bodies are synced here, so the flags TakeMoved has just set are cleared along the way.
    for (auto& b : bodies) {
        b->movedPending = false;
        RefreshBody(*b);
    }
    for (ColliderRec* r : placedColliders)
        if (!r->movedPending) {
            // The flag keeps a collider that was both placed and moved from being queued twice.
            r->movedPending = true;
            movedColliders.push_back(r);
        }
    for (ColliderRec* r : placedColliders)
        r->placementPending = false;
    placedColliders.clear();
    RefreshCollected();
    structureDirty = false;
}

// Sorts the moved transforms by what watches them. Bodies are flagged, a solid part of a body
// flags that body because its relative pose may have changed, and other placed colliders are
// queued once in movedColliders. Returns whether a body was flagged.
bool PhysicsWorld::Impl::TakeMoved() {
    TransformWatch::TakeMoved(moved);
    movedColliders.clear();
    bool anyBody = false;
    for (ObjectId id : moved) {
        auto it = watchers.find(KeyOf(id));
        if (it == watchers.end()) continue;
        for (const Watcher& w : it->second) {
            if (w.body) {
                w.body->movedPending = anyBody = true;
                continue;
            }
            ColliderRec* r = w.collider;
            if (!r || !r->placed) continue;
            if (r->solidInBody && r->body) {
                r->body->movedPending = anyBody = true;
            } else if (!r->movedPending) {
                r->movedPending = true;
                movedColliders.push_back(r);
            }
        }
    }
    return anyBody;
}

void PhysicsWorld::Impl::RefreshCollected() {
    // Moves arrive in whatever order the watch reports them; sorting by seq makes the order in
    // which objects enter Bullet repeatable.
    std::sort(movedColliders.begin(), movedColliders.end(),
              [](const ColliderRec* x, const ColliderRec* y) { return x->seq < y->seq; });
    for (ColliderRec* r : movedColliders) {
        r->movedPending = false;
        // Newly placed colliders are queued whatever their kind, so solid parts of bodies turn up
        // here and are left to RefreshBody.
        if (r->placed && !r->solidInBody) RefreshStandalone(*r);
    }
    movedColliders.clear();
}

// The path for plain movement. Bodies are walked in list order, not in the order they moved, and
// the walk is skipped if none was flagged.
void PhysicsWorld::Impl::RefreshMoved() {
    if (TakeMoved())
        for (auto& b : bodies)
            if (b->movedPending) {
                b->movedPending = false;
                RefreshBody(*b);
            }
    RefreshCollected();
}

// [SECTION] step

void PhysicsWorld::Impl::Step() {
    // Transforms changed by the game go in first, so a pending move request is applied on top of
    // them.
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
    // Zero substeps makes Bullet advance by exactly dt in one step. With a positive count it would
    // save up leftover time and blend poses between steps.
    world.stepSimulation(dt, 0, dt);
    for (auto& bp : bodies) {
        BodyRec& b = *bp;
        if (!b.inWorld) continue;
        // A kinematic body without a move request is not written back, as its transform is the
        // source of its pose.
        if (!b.builtKinematic || b.hasMove || b.hasMoveRot) {
            const btTransform& tr = b.body->getWorldTransform();
            Transform* t = b.rb->transform();
            t->SetPositionAndRotation(FromBt(tr.getOrigin()), FromBt(tr.getRotation()));
            // The pose is read back from the transform because the trip through its parents may
            // round it. Storing Bullet's values could make the next RefreshBody take that rounding
            // for a move by the game.
            b.writtenPos = t->position();
            b.writtenRot = t->rotation();
            b.written = true;
        }
        // A request lasts for one step; a body outside the world skips this line and keeps its
        // request.
        b.hasMove = false;
        b.hasMoveRot = false;
    }
}

}  // namespace engine::detail
