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

    // The per-frame callbacks a behaviour's class may override; the frame visits a
    // behaviour only in the passes of the ones its class does.
    enum Callback : uint8_t {
        kStart = 1 << 0,
        kFixedUpdate = 1 << 1,
        kUpdate = 1 << 2,
        kLateUpdate = 1 << 3,
        kAllCallbacks = kStart | kFixedUpdate | kUpdate | kLateUpdate,
    };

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
    uint8_t _callbacks = kAllCallbacks;
    std::map<std::string, std::function<void()>, std::less<>> _invokables;
    std::map<std::string, std::function<Coroutine()>, std::less<>> _routines;
};

namespace engine::detail {

// Which per-frame callbacks the class T overrides, from its declarations alone. A
// callback T's class chain does not declare is found as Behaviour's own, reachable here
// (a friend of Behaviour) and of Behaviour's type; one it declares is either out of reach
// (protected or private in T) or of another type. Either way it counts as overridden.
struct CallbackTraits {
    template <class T>
    static constexpr uint8_t Of() {
        if constexpr (!std::is_base_of_v<Behaviour, T>) {
            return 0;
        } else {
            uint8_t m = 0;
            if (OverridesStart<T>()) m |= Behaviour::kStart;
            if (OverridesFixedUpdate<T>()) m |= Behaviour::kFixedUpdate;
            if (OverridesUpdate<T>()) m |= Behaviour::kUpdate;
            if (OverridesLateUpdate<T>()) m |= Behaviour::kLateUpdate;
            return m;
        }
    }

private:
    using Plain = void (Behaviour::*)();
    template <class T>
    static constexpr bool OverridesStart() {
        if constexpr (requires { &T::Start; })
            return !std::is_same_v<decltype(&T::Start), Plain>;
        else
            return true;
    }
    template <class T>
    static constexpr bool OverridesFixedUpdate() {
        if constexpr (requires { &T::FixedUpdate; })
            return !std::is_same_v<decltype(&T::FixedUpdate), Plain>;
        else
            return true;
    }
    template <class T>
    static constexpr bool OverridesUpdate() {
        if constexpr (requires { &T::Update; })
            return !std::is_same_v<decltype(&T::Update), Plain>;
        else
            return true;
    }
    template <class T>
    static constexpr bool OverridesLateUpdate() {
        if constexpr (requires { &T::LateUpdate; })
            return !std::is_same_v<decltype(&T::LateUpdate), Plain>;
        else
            return true;
    }
};

}  // namespace engine::detail
