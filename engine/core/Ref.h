#pragma once
// Ref<T>: a cheap, copyable handle to a scene object that reads null once the object
// has been destroyed. Reaching through a null handle with -> throws
// NullReferenceException (logged by the callback dispatcher).

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _id(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _id(other.id()) {}

    T* Get() const {
        Object* o = Object::Resolve(_id);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const {
        T* p = Get();
        if (!p)
            throw NullReferenceException(_id.IsNull() ? "reference was never set" : "referenced object was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }

    ObjectId id() const { return _id; }
    void Reset() { _id = {}; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) {
        // Two dead handles compare equal, as two nulls would.
        bool aliveA = a.IsAlive(), aliveB = b.IsAlive();
        if (!aliveA || !aliveB) return aliveA == aliveB;
        return a._id == b.id();
    }
    friend bool operator==(const Ref& a, const T* p) { return a.Get() == p; }

private:
    ObjectId _id;
};

// Casts a handle to a derived type, null when the object is not one.
template <class To, class From>
Ref<To> RefCast(const Ref<From>& r) {
    return Ref<To>(dynamic_cast<To*>(r.Get()));
}
