/*
 * Keeps idle objects in a circular line: _head is the front, and the next free slot is _head +
 * _count, wrapped by the ring's size. Get takes from the front or builds a new object, while
 * Return and Prewarm add at the back. An object destroyed while it waits still occupies its slot
 * until Pop reaches it, so _count can exceed idleCount.
 */
#include "engine/pool/ObjectPool.h"

#include <string>

#include "engine/core/BuildScope.h"
#include "engine/log/Debug.h"

GameObject* ObjectPool::Make() {
    GameObject* go = nullptr;
    {
        // Deactivated before the build scope closes: it awakes when handed out.
        BuildScope scope;
        go = Instantiate(_prefab, _container.Get());
        if (go) go->SetActive(false);
    }
    if (go) ++_created;
    return go;
}

void ObjectPool::Push(GameObject* object) {
    if (_count == _ring.size()) {
        // Grows, keeping the line in order from the front.
        std::vector<Ref<GameObject>> grown(_ring.empty() ? 8 : _ring.size() * 2);
        for (size_t i = 0; i < _count; ++i)
            grown[i] = _ring[(_head + i) % _ring.size()];
        _ring.swap(grown);
        _head = 0;
    }
    // With 8 slots, _head 6 and _count 3, the new object lands in slot (6 + 3) % 8 = 1.
    _ring[(_head + _count) % _ring.size()] = Ref<GameObject>(object);
    ++_count;
}

GameObject* ObjectPool::Pop() {
    while (_count > 0) {
        GameObject* go = _ring[_head].Get();
        _ring[_head].Reset();
        _head = (_head + 1) % _ring.size();
        --_count;
        if (go) return go;
    }
    return nullptr;
}

GameObject* ObjectPool::Get(Transform* parent) {
    GameObject* go = Pop();
    if (!go) go = Make();
    if (!go) return nullptr;
    go->transform()->SetParent(parent);
    go->SetActive(true);
    return go;
}

void ObjectPool::Return(GameObject* object) {
    if (!object) {
        Debug::LogWarning("ObjectPool '" + _prefab.name() + "': nothing to return");
        return;
    }
    // An object queued twice would be handed to two callers at once. The check walks the whole
    // line, so its cost grows with the idle count.
    for (size_t i = 0; i < _count; ++i)
        if (_ring[(_head + i) % _ring.size()].Get() == object) {
            Debug::LogWarning("ObjectPool '" + _prefab.name() + "': '" + object->name + "' is already in the pool");
            return;
        }
    object->transform()->SetParent(_container.Get());
    object->SetActive(false);
    Push(object);
}

void ObjectPool::Prewarm(int count) {
    while (idleCount() < count) {
        GameObject* go = Make();
        // A failed build adds nothing to the line, so without this return the loop would never
        // end.
        if (!go) return;
        Push(go);
    }
}

int ObjectPool::idleCount() const {
    int n = 0;
    for (size_t i = 0; i < _count; ++i)
        if (_ring[(_head + i) % _ring.size()]) ++n;
    return n;
}
