// The world's side of the character controller's sweeps (CharacterController.cpp): the
// Bullet world brought up to date, and the query filter that every other query uses.

#include "engine/physics/PhysicsWorld.Internal.h"

namespace engine::detail {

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

}  // namespace engine::detail
