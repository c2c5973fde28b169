/*
 * Ties each object to World: the constructor registers it and stores the id it receives, the
 * destructor unregisters that id, and lookup and deferred destruction are forwarded.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object() : _instanceId(nextInstanceId++) {
    _id = World::Get().Register(this);
}

Object::~Object() {
    World::Get().Unregister(_id);
}

Object* Object::Resolve(ObjectId id) {
    return World::Get().Resolve(id);
}

void Object::Destroy(Object* obj, float delay) {
    World::Get().ScheduleDestroy(obj, delay);
}
