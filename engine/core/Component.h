#pragma once
// Components live on a GameObject; behaviours are components with an enabled switch and
// the per-frame callbacks. The callbacks are called by the engine only, through one
// dispatcher that catches and logs exceptions (see World).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class GameObject;
class Transform;
class Collider;
struct Collision;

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

protected:
    friend class World;
    friend class PhysicsWorldAccess;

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
    std::map<std::string, std::function<void()>, std::less<>> _invokables;
    std::map<std::string, std::function<Coroutine()>, std::less<>> _routines;
};
