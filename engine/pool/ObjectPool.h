#pragma once
// A pool of scene objects made from one template. Get hands out the longest idle
// object, and makes a new one only when none is idle; Return puts an object back at the
// end of the line, parented under the pool's container and deactivated. Prewarm makes
// idle objects ahead of need: they are made inactive and awake when first handed out.
// An idle object destroyed meanwhile (a scene teardown) is dropped from the pool.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class ObjectPool {
public:
    ObjectPool() = default;
    ObjectPool(Prefab prefab, Transform* container) : _prefab(std::move(prefab)), _container(container) {}

    // Parented under parent (the scene's root when null) keeping its world placement,
    // then activated. Null, with the error logged, when the template cannot be built.
    GameObject* Get(Transform* parent = nullptr);
    template <class T>
    T* Get(Transform* parent = nullptr) {
        GameObject* go = Get(parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    // Back into the pool. Null, or an object that is already idle here, is refused with
    // a warning.
    void Return(GameObject* object);
    template <class T>
    void Return(T* component) {
        Return(component ? component->gameObject() : nullptr);
    }
    // Makes objects until count are idle.
    void Prewarm(int count);

    int idleCount() const;
    // Objects this pool has made.
    int createdCount() const { return _created; }
    const Prefab& prefab() const { return _prefab; }
    Transform* container() const { return _container.Get(); }

private:
    GameObject* Make();
    void Push(GameObject* object);
    GameObject* Pop();

    Prefab _prefab;
    Ref<Transform> _container;
    // A ring: taking from the front and returning to the back reuse its slots, so a
    // pool in use allocates nothing once it has held its most.
    std::vector<Ref<GameObject>> _ring;
    size_t _head = 0;
    size_t _count = 0;
    int _created = 0;
};
