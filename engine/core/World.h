#pragma once
// The scene graph's owner and the lifecycle's single dispatcher. Engine-internal: game
// code reaches it only through GameObject, Component, Object::Destroy and the loop.
//
// [SECTION] registry      ids and handles
// [SECTION] creation      objects, components, build scopes
// [SECTION] activation    Awake / OnEnable / OnDisable, the enabled switch
// [SECTION] frame         FixedUpdate, Start pass, Update, LateUpdate, broadcasts
// [SECTION] destroy       deferred and timed destroys
// [SECTION] routines      coroutines and delayed calls by name

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/BuildScope.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

// Scaled and real-time waits are due when the clock is within this of their time, so
// that a 0.1 s wait over 0.02 s frames ends on the fifth frame despite float rounding.
inline constexpr double kTimeTolerance = 1e-5;

class World {
public:
    // Defined here so that the lookups every handle and id goes through, many times a
    // frame, need no call to reach the world.
    static World& Get() {
        static World w;
        return w;
    }

    // [SECTION] registry
    ObjectId Register(Object* obj);
    void Unregister(ObjectId id);
    Object* Resolve(ObjectId id) const {
        if (id.index >= _slots.size()) return nullptr;
        const Slot& s = _slots[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }

    // [SECTION] creation
    GameObject* CreateGameObject(std::string name, Transform* parent, bool withRectTransform = false);
    // callbacks: the per-frame callbacks a behaviour's class overrides (Behaviour::CallbackKind).
    void AttachComponent(GameObject* go, std::unique_ptr<Component> c, uint16_t callbacks = Behaviour::kAllCallbacks);
    const std::vector<GameObject*>& roots() const { return _roots; }
    void BeginBuild() { ++_buildDepth; }
    void EndBuild();
    bool building() const { return _buildDepth > 0; }

    // [SECTION] activation
    void SetActive(GameObject* go, bool value);
    void SetBehaviourEnabled(Behaviour* b, bool value);
    void Reparent(Transform* child, Transform* newParent);
    void MakePersistent(GameObject* go);

    // [SECTION] frame
    void RunFixedUpdate();
    void RunStartPass();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationFocus(bool focused);
    void BroadcastApplicationQuit();
    // Calls fn for each live behaviour of go that may receive callbacks.
    void ForEachBehaviour(GameObject* go, const std::function<void(Behaviour&)>& fn);
    // Calls fn for each behaviour of go that may receive callbacks and whose class
    // overrides `callback`, in component order.
    template <class F>
    void ForEachListener(GameObject* go, Behaviour::CallbackKind callback, F&& fn) {
        for (size_t i = 0; i < go->_components.size(); ++i) {
            Component* c = go->_components[i].get();
            if (!c->_isBehaviour) continue;
            auto* b = static_cast<Behaviour*>(c);
            if (b->Listens(callback) && CanReceive(b)) fn(*b);
        }
    }
    bool AnyListener(const GameObject* go, Behaviour::CallbackKind callback) const {
        for (const auto& c : go->_components)
            if (c->_isBehaviour && static_cast<const Behaviour*>(c.get())->Listens(callback) &&
                CanReceive(static_cast<const Behaviour*>(c.get())))
                return true;
        return false;
    }

    // The dispatcher: runs f, logs anything thrown with the object's name, carries on.
    template <class F>
    void SafeCall(const Object* context, const char* callback, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogCallbackException(context, callback, e.what());
        } catch (...) {
            LogCallbackException(context, callback, "unknown exception");
        }
    }

    // [SECTION] destroy
    void RequestDestroy(GameObject* go);
    void RequestDestroy(Component* c);
    void ScheduleDestroy(Object* obj, float delay);
    // Runs the deferred destroys (and timed ones that are due), until none are left.
    void ProcessDestroys();
    // Destroys every object of the scene (the persistent ones too when asked), now, and
    // whatever their OnDisable and OnDestroy create while they go.
    void DestroyScene(bool includePersistent);

    // [SECTION] routines
    CoroutineHandle StartRoutine(Behaviour* owner, Coroutine routine, std::string name);
    void StopRoutine(uint64_t id);
    void StopRoutinesNamed(const Behaviour* owner, std::string_view name);
    void StopRoutinesOf(const Behaviour* owner);
    void StopRoutinesOfObject(const GameObject* go);
    void ResumeRoutines();       // timed, frame and predicate waits
    void ResumeFixedRoutines();  // WaitForFixedUpdate
    void ResumeEndOfFrameRoutines();
    // Stops every routine and destroys its frame (with the locals it holds) without
    // resuming it: at shutdown, when nothing will run again.
    void DestroyRoutines();
    int runningRoutineCount() const;

    void ScheduleInvoke(Behaviour* owner, std::string_view name, float delay, float period);
    void CancelInvokes(const Behaviour* owner, std::string_view name, bool all);
    bool IsInvoking(const Behaviour* owner, std::string_view name, bool any) const;
    void RunInvokes();

    int activeScene = 0;

    // Clears everything (objects, schedulers, registry) for a fresh start.
    void Reset();

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    // A program may end without a shutdown: the routines still waiting go with the world.
    ~World();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    struct RoutineTask {
        uint64_t id = 0;
        ObjectId owner;
        ObjectId ownerObject;
        std::string name;
        std::vector<Coroutine::Handle> stack;
        bool stopped = false;
        bool finished = false;
        bool running = false;
    };
    struct InvokeEntry {
        ObjectId owner;
        // The owner's registered name (read only while the owner lives).
        const std::string* name = nullptr;
        double due = 0.0;
        double period = -1.0;
        uint64_t seq = 0;
        int frame = 0;
        bool cancelled = false;
    };
    struct TimedDestroy {
        ObjectId target;
        double due;
    };

    void LogCallbackException(const Object* context, const char* callback, const char* what);
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    void PropagateActive(GameObject* go, bool parentActive);
    void SettleActive(GameObject* go, bool parentOn);
    void CollectPostOrder(GameObject* go, std::vector<GameObject*>& out);
    // Without callbacks only for what a teardown could not end otherwise.
    void DestroyNow(GameObject* go, bool callbacks = true);
    void DestroyComponentNow(Component* c);
    void FreeGameObject(GameObject* go);
    void StepRoutine(RoutineTask& task);
    void SweepRoutines();
    void ResumeRoutinesWaitingFor(WaitRequest::Kind kind);
    bool OwnerMayResume(const RoutineTask& task) const;
    bool CanReceive(const Behaviour* b) const {
        return b && b->_enableNotified && !b->_destroyRequested && !b->_destroyed && !b->_gameObject->_destroyRequested;
    }

    std::vector<Slot> _slots;
    std::vector<uint32_t> _freeSlots;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    std::vector<Component*> _pendingAwake;
    std::vector<ObjectId> _behaviours;  // creation order; dead ids are skipped and compacted
    // The passes' own lists, in creation order like _behaviours: the enabled behaviours
    // not started yet (one leaves after the pass that starts it, or once it is disabled),
    // and those whose class overrides each per-frame callback.
    struct Unstarted {
        uint64_t seq;
        ObjectId id;
    };
    std::vector<Unstarted> _unstarted;
    void AwaitStart(Behaviour* b);
    std::vector<ObjectId> _fixedUpdaters;
    std::vector<ObjectId> _updaters;
    std::vector<ObjectId> _lateUpdaters;
    void CompactBehaviourLists();
    std::vector<ObjectId> _pendingDestroy;
    std::vector<ObjectId> _destroyBatch;   // reused by each frame's deferred destroys
    std::vector<ObjectId> _activeChanged;  // the objects an activation changes, nested calls after
    std::vector<TimedDestroy> _timedDestroys;
    std::vector<std::unique_ptr<RoutineTask>> _routines;
    // Ended routines' records, kept to be reused, so that starting one allocates nothing.
    std::vector<std::unique_ptr<RoutineTask>> _spareRoutines;
    std::vector<InvokeEntry> _invokes;
    std::vector<uint64_t> _dueInvokes;  // reused by each frame's delayed calls
    std::vector<std::pair<double, uint64_t>> _invokeOrder;
    uint64_t _nextRoutineId = 1;
    uint64_t _nextInvokeSeq = 1;
    uint64_t _creationSeq = 1;
    int _buildDepth = 0;
    // While the last pass a scene teardown allows runs, the components whose OnDisable or
    // OnDestroy still create objects, for the error that names them.
    bool _watchTeardownMakers = false;
    const Component* _dyingComponent = nullptr;
    std::vector<std::string> _teardownMakers;
};
