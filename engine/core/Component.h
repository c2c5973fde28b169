#pragma once
// Components live on a GameObject; behaviours are components with an enabled switch and
// the per-frame callbacks. The callbacks are called by the engine only, through one
// dispatcher that catches and logs exceptions (see World).

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class GameObject;
class Transform;
class Collider;
struct Collision;

namespace engine::detail {
struct CallbackTraits;
}

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    std::string GetName() const override;
    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Awake has run (the object has been active in the hierarchy at least once).
    bool isAwake() const { return _awoken; }

protected:
    friend class World;
    friend class GameObject;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    void RequestDestroy() override;

    // Non-behaviours are always enabled; behaviours override.
    virtual bool IsEnabledFlag() const { return true; }

private:
    GameObject* _gameObject = nullptr;
    uint64_t _creationSeq = 0;
    bool _awoken = false;
    bool _enableNotified = false;
    bool _deferred = false;  // created inside a build scope, awakened when it closes
    bool _isBehaviour = false;
    bool _destroyRequested = false;
    bool _destroyed = false;
};

class Behaviour : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Delayed calls by name. The name must have been registered with RegisterInvokable.
    // They run on scaled time, keep running while the object is inactive and are
    // dropped when this component is destroyed.
    void Invoke(std::string_view methodName, float delay);
    void InvokeRepeating(std::string_view methodName, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view methodName);
    bool IsInvoking(std::string_view methodName) const;
    bool IsInvoking() const;

    // Timed routines. Starting one on an inactive object logs an error and gives a null handle.
    CoroutineHandle StartCoroutine(Coroutine routine);
    CoroutineHandle StartCoroutine(std::string_view routineName);
    void StopCoroutine(CoroutineHandle handle);
    void StopCoroutine(std::string_view routineName);
    void StopAllCoroutines();

    // Calls a method registered by name, at once (used by the delayed-call scheduler
    // and by animation events). Returns false when no such method is registered.
    bool CallRegistered(std::string_view methodName);
    bool HasRegistered(std::string_view methodName) const;

    // The per-frame and contact callbacks a behaviour's class may override; the frame
    // visits a behaviour only in the passes of the ones its class does, and the physics
    // world delivers it only the contacts it listens to.
    enum CallbackKind : uint16_t {
        kStart = 1 << 0,
        kFixedUpdate = 1 << 1,
        kUpdate = 1 << 2,
        kLateUpdate = 1 << 3,
        kTriggerEnter = 1 << 4,
        kTriggerStay = 1 << 5,
        kTriggerExit = 1 << 6,
        kCollisionEnter = 1 << 7,
        kCollisionStay = 1 << 8,
        kCollisionExit = 1 << 9,
        kAllCallbacks = (1 << 10) - 1,
    };
    bool Listens(CallbackKind c) const { return (_callbacks & c) != 0; }

protected:
    friend class World;
    friend class PhysicsWorldAccess;
    friend struct engine::detail::CallbackTraits;

    void RegisterInvokable(std::string name, std::function<void()> method);
    void RegisterRoutine(std::string name, std::function<Coroutine()> routine);

    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnAnimatorIK(int layerIndex) {}

    bool IsEnabledFlag() const override { return _enabled; }

private:
    bool _enabled = true;
    bool _started = false;
    bool _inStartList = false;
    uint16_t _callbacks = kAllCallbacks;
    std::map<std::string, std::function<void()>, std::less<>> _invokables;
    std::map<std::string, std::function<Coroutine()>, std::less<>> _routines;
};

namespace engine::detail {

// Which per-frame and contact callbacks the class T overrides, from its declarations alone. A
// callback T's class chain does not declare is found as Behaviour's own, reachable here
// (a friend of Behaviour) and of Behaviour's type; one it declares is either out of reach
// (protected or private in T) or of another type. Either way it counts as overridden.
struct CallbackTraits {
    template <class T>
    static constexpr uint16_t Of() {
        if constexpr (!std::is_base_of_v<Behaviour, T>) {
            return 0;
        } else {
            uint16_t m = 0;
            if (OverridesStart<T>()) m |= Behaviour::kStart;
            if (OverridesFixedUpdate<T>()) m |= Behaviour::kFixedUpdate;
            if (OverridesUpdate<T>()) m |= Behaviour::kUpdate;
            if (OverridesLateUpdate<T>()) m |= Behaviour::kLateUpdate;
            if (OverridesOnTriggerEnter<T>()) m |= Behaviour::kTriggerEnter;
            if (OverridesOnTriggerStay<T>()) m |= Behaviour::kTriggerStay;
            if (OverridesOnTriggerExit<T>()) m |= Behaviour::kTriggerExit;
            if (OverridesOnCollisionEnter<T>()) m |= Behaviour::kCollisionEnter;
            if (OverridesOnCollisionStay<T>()) m |= Behaviour::kCollisionStay;
            if (OverridesOnCollisionExit<T>()) m |= Behaviour::kCollisionExit;
            return m;
        }
    }

private:
    using Plain = void (Behaviour::*)();
    using OnTrigger = void (Behaviour::*)(Collider&);
    using OnCollision = void (Behaviour::*)(const Collision&);

// One check per callback: the name has to be written out for the access rule to apply.
#define VELKARO_OVERRIDES(Name, Type)                         \
    template <class T>                                        \
    static constexpr bool Overrides##Name() {                 \
        if constexpr (requires { &T::Name; })                 \
            return !std::is_same_v<decltype(&T::Name), Type>; \
        else                                                  \
            return true;                                      \
    }
    VELKARO_OVERRIDES(Start, Plain)
    VELKARO_OVERRIDES(FixedUpdate, Plain)
    VELKARO_OVERRIDES(Update, Plain)
    VELKARO_OVERRIDES(LateUpdate, Plain)
    VELKARO_OVERRIDES(OnTriggerEnter, OnTrigger)
    VELKARO_OVERRIDES(OnTriggerStay, OnTrigger)
    VELKARO_OVERRIDES(OnTriggerExit, OnTrigger)
    VELKARO_OVERRIDES(OnCollisionEnter, OnCollision)
    VELKARO_OVERRIDES(OnCollisionStay, OnCollision)
    VELKARO_OVERRIDES(OnCollisionExit, OnCollision)
#undef VELKARO_OVERRIDES
};

}  // namespace engine::detail
