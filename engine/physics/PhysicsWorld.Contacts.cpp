// Touching pairs after each fixed step: enter, stay and exit, delivered to the behaviours
// of each collider's object and of its rigid body's object.

#include "engine/physics/PhysicsWorld.Internal.h"

#include <algorithm>
#include <deque>

#include "engine/core/World.h"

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
constexpr float kTouchDistance = 0.01f;  // a contact this close counts as touching
}  // namespace

// Rebuilds the first foundCount entries of found from Bullet's manifolds: one entry for each
// collider pair and kind, with its points and summed impulse. Entries past foundCount are
// leftovers of earlier steps, kept for their buffers, and must not be read.
void PhysicsWorld::Impl::Gather() {
    foundCount = 0;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* man = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = man->getBody0();
        const btCollisionObject* o1 = man->getBody1();
        for (int p = 0; p < man->getNumContacts(); ++p) {
            const btManifoldPoint& pt = man->getContactPoint(p);
            // Bullet also keeps points whose surfaces are a little apart. A distance of 0.005
            // still counts as touching, 0.02 does not.
            if (pt.getDistance() > kTouchDistance) continue;
            // A compound body holds several colliders, so the point's index goes along to find the
            // right one, and one manifold can feed several pairs.
            ColliderRec* r0 = RecOf(o0, pt.m_index0);
            ColliderRec* r1 = RecOf(o1, pt.m_index1);
            if (!r0 || !r1 || !ShouldCollide(*r0, *r1)) continue;
            Vector3 normal = FromBt(pt.m_normalWorldOnB);  // from collider 1 towards collider 0
            Vector3 point = FromBt(pt.getPositionWorldOnB());
            // A pair is stored with the lower seq as a, whichever way round Bullet had it, so it
            // compares equal from step to step. After a swap the normal still points towards a and
            // the point still lies on b's surface.
            if (r0->seq > r1->seq) {
                std::swap(r0, r1);
                normal = -normal;
                point = FromBt(pt.getPositionWorldOnA());
            }
            bool trigger = r0->collider->isTrigger() || r1->collider->isTrigger();
            FoundContact* entry = nullptr;
            // The kind is part of the key, so a pair whose trigger flag was switched no longer
            // matches its old touch: the old kind exits and the new one enters.
            for (size_t f = 0; f < foundCount; ++f)
                if (found[f].touch.a == r0->seq && found[f].touch.b == r1->seq && found[f].touch.trigger == trigger)
                    entry = &found[f];
            if (!entry) {
                if (foundCount == found.size()) found.emplace_back();
                entry = &found[foundCount++];
                entry->touch = {r0->seq, r1->seq, trigger, r0->collider->id(), r1->collider->id()};
                entry->points.clear();
                entry->impulse = {};
            }
            entry->points.push_back({point, normal, pt.getDistance(), r0->collider, r1->collider});
            // Added after the normal is turned, so the sum is the push on a, away from b.
            entry->impulse += normal * pt.getAppliedImpulse();
        }
    }
    // Dispatch merges this list with touching and needs both in the same order.
    std::sort(found.begin(), found.begin() + static_cast<long>(foundCount),
              [](const FoundContact& x, const FoundContact& y) { return x.touch < y.touch; });
}

// Null when the object is gone, and also when it exists but is no longer registered with the
// world.
Collider* PhysicsWorld::Impl::Resolve(ObjectId id) {
    auto* c = static_cast<Collider*>(Object::Resolve(id));
    return c && c->_rec ? c : nullptr;
}

// A collider without a rigid body counts as standing still.
Vector3 PhysicsWorld::Impl::VelocityOf(const Collider* c) {
    Rigidbody* rb = c ? c->attachedRigidbody() : nullptr;
    return rb ? rb->velocity() : Vector3{};
}

namespace {
Behaviour::CallbackKind CallbackOf(TouchEvent ev, bool trigger) {
    switch (ev) {
        case TouchEvent::Enter:
            return trigger ? Behaviour::kTriggerEnter : Behaviour::kCollisionEnter;
        case TouchEvent::Stay:
            return trigger ? Behaviour::kTriggerStay : Behaviour::kCollisionStay;
        case TouchEvent::Exit:
            break;
    }
    return trigger ? Behaviour::kTriggerExit : Behaviour::kCollisionExit;
}

// One collision record per level of delivery (a callback may end a touch, which delivers
// an exit inside it), each kept with its contact list, so that a delivery allocates
// nothing once the lists have grown.
std::deque<Collision> g_collisions;
size_t g_deliveryDepth = 0;
// Counts the delivery out again on every way out of DeliverSide. A copy would count down twice,
// hence no copying.
struct DeliveryLevel {
    DeliveryLevel() { ++g_deliveryDepth; }
    ~DeliveryLevel() { --g_deliveryDepth; }
    DeliveryLevel(const DeliveryLevel&) = delete;
    DeliveryLevel& operator=(const DeliveryLevel&) = delete;
};
}  // namespace

// Tells self's behaviours about other. The contact is stored as a sees it, so selfIsA says whether
// normals and impulse are passed as they are or negated.
void PhysicsWorld::Impl::DeliverSide(Collider& self, Collider& other, TouchEvent ev, bool trigger,
                                     const FoundContact* contact, bool selfIsA) {
    GameObject* targets[2] = {self.gameObject(), nullptr};
    // The body's object is a second target only when it differs from the collider's own; otherwise
    // its behaviours would be called twice.
    if (self._rec && self._rec->body && self._rec->body->rb->gameObject() != self.gameObject())
        targets[1] = self._rec->body->rb->gameObject();
    // Only behaviours that listen to this event hear of it; with none, nothing is built.
    const Behaviour::CallbackKind callback = CallbackOf(ev, trigger);
    World& world = World::Get();
    if (!world.AnyListener(targets[0], callback) && !(targets[1] && world.AnyListener(targets[1], callback))) return;
    DeliveryLevel level;
    // Growing a deque at its end leaves references to its elements valid, so a nested delivery
    // does not disturb the record an outer one is still handing out.
    if (g_collisions.size() < g_deliveryDepth) g_collisions.emplace_back();
    Collision& collision = g_collisions[g_deliveryDepth - 1];
    collision.contacts.clear();
    // The contact list is moved out and back in, which resets the other fields but keeps the
    // list's buffer.
    collision = Collision{nullptr, nullptr, nullptr, nullptr, {}, {}, std::move(collision.contacts)};
    if (!trigger) {
        collision.collider = &other;
        collision.rigidbody = other.attachedRigidbody();
        collision.gameObject = collision.rigidbody ? collision.rigidbody->gameObject() : other.gameObject();
        collision.transform = collision.gameObject->transform();
        collision.relativeVelocity = VelocityOf(&self) - VelocityOf(&other);
        if (contact) {
            // With a resting on b, an impulse of (0, 5, 0) reaches a unchanged and b as (0, -5,
            // 0).
            collision.impulse = selfIsA ? contact->impulse : -contact->impulse;
            for (const ContactPoint& p : contact->points)
                collision.contacts.push_back({p.point, selfIsA ? p.normal : -p.normal, p.separation, &self, &other});
        }
    }
    // Taken before any callback runs, because a reference to a removed collider could no longer be
    // asked for its id.
    ObjectId selfId = self.id(), otherId = other.id();
    for (GameObject* go : targets) {
        if (!go) continue;
        world.ForEachListener(go, callback, [&](Behaviour& b) {
            // A callback may have removed either side; stop delivering once it has.
            if (!Object::Resolve(selfId) || !Object::Resolve(otherId)) return;
            world.SafeCall(&b, "contact callback", [&] {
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

// Both objects must still exist, as each side is handed the other. A side that has left the world
// is skipped unless exitToGoneSide is set.
void PhysicsWorld::Impl::Deliver(const Touch& t, TouchEvent ev, const FoundContact* contact, bool exitToGoneSide) {
    Collider* a = static_cast<Collider*>(Object::Resolve(t.ca));
    Collider* b = static_cast<Collider*>(Object::Resolve(t.cb));
    if (!a || !b) return;
    bool aLive = a->_rec != nullptr, bLive = b->_rec != nullptr;
    if (aLive || exitToGoneSide) DeliverSide(*a, *b, ev, t.trigger, contact, true);
    if (bLive || exitToGoneSide) DeliverSide(*b, *a, ev, t.trigger, contact, false);
}

// Merges last step's touches with the new ones, both sorted. With P and Q touching before and Q
// and R found now, the events are exit P, stay Q, enter R, and touching becomes Q, R.
void PhysicsWorld::Impl::Dispatch() {
    Gather();
    events.clear();
    std::vector<Touch>& next = nextTouching;
    next.clear();
    size_t i = 0, j = 0;
    // Marks an exit, which has no entry in found and so no contact points.
    constexpr size_t npos = ~size_t{0};
    while (i < touching.size() || j < foundCount) {
        if (j >= foundCount || (i < touching.size() && touching[i] < found[j].touch)) {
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
    // Swapped before the first callback, so a collider removed by a handler has its pairs taken
    // from the new list. The old list becomes the buffer for the next step.
    touching.swap(next);
    // Callbacks can add or remove colliders (which changes `touching`), but only the next
    // step's gathering writes `found` and `events`: they stand for this whole dispatch.
    for (size_t e = 0; e < events.size(); ++e) {
        const Pending& p = events[e];
        Collider* a = Resolve(p.touch.ca);
        Collider* b = Resolve(p.touch.cb);
        // An earlier callback may have taken a collider out. Enter and stay are then dropped,
        // while an exit goes on to Deliver, which tells the side still registered.
        if (p.ev != TouchEvent::Exit && (!a || !b)) continue;
        Deliver(p.touch, p.ev, p.contact == npos ? nullptr : &found[p.contact]);
    }
}

// Exit for every pair of a collider that leaves the world; only the side that stays
// hears of it.
void PhysicsWorld::Impl::EndTouchesOf(const ColliderRec& r, bool notify) {
    // A list of its own, as an exit handler may take another collider out meanwhile.
    std::vector<Touch> ended;
    // Nested calls each take a list of their own; it goes back at the end with its buffer, so
    // later calls need not allocate.
    if (!spareTouchLists.empty()) {
        ended = std::move(spareTouchLists.back());
        spareTouchLists.pop_back();
    }
    // The test also collects what it removes, which works because remove_if applies it exactly
    // once to each element.
    auto keep = std::remove_if(touching.begin(), touching.end(), [&](const Touch& t) {
        if (t.a != r.seq && t.b != r.seq) return false;
        ended.push_back(t);
        return true;
    });
    // The pairs leave touching before any handler runs, so a nested call cannot find them and send
    // the same exit twice.
    touching.erase(keep, touching.end());
    if (notify)
        for (const Touch& t : ended) {
            // Looked up anew for each pair, since the handler of an earlier one may have destroyed
            // either object.
            Collider* a = static_cast<Collider*>(Object::Resolve(t.ca));
            Collider* b = static_cast<Collider*>(Object::Resolve(t.cb));
            if (!a || !b) continue;
            if (t.a == r.seq && b->_rec) DeliverSide(*b, *a, TouchEvent::Exit, t.trigger, nullptr, false);
            if (t.b == r.seq && a->_rec) DeliverSide(*a, *b, TouchEvent::Exit, t.trigger, nullptr, true);
        }
    ended.clear();
    spareTouchLists.push_back(std::move(ended));
}

}  // namespace engine::detail
