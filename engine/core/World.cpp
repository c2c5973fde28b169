/*
 * Owns every GameObject and drives its life, from creation through activation and the per-frame
 * callbacks to destruction. Lists that must survive callbacks hold ObjectIds, which are resolved
 * again at each use, because user code run through SafeCall may create, move or destroy objects at
 * any point. Creation and enabling put behaviours on the start list; RunStartPass marks them
 * started, and the update passes skip those that are not. Destruction is requested first, by
 * setting flags and queueing an id, and carried out later by ProcessDestroys. DestroyScene repeats
 * those two steps until no root of the scene is left.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/StringFormat.h"
#include "engine/time/Time.h"

// [SECTION] registry

ObjectId World::Register(Object* obj) {
    // An id is a slot index with the slot's generation. If slot 4 is freed at generation 1 and
    // used again, the new id is {4, 2} and the old {4, 1} no longer matches.
    uint32_t index;
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(_slots.size());
        _slots.push_back({});
    }
    _slots[index].object = obj;
    return {index, _slots[index].generation};
}

void World::Unregister(ObjectId id) {
    if (id.index >= _slots.size()) return;
    Slot& s = _slots[id.index];
    // An id whose slot has moved on is ignored. Without this a second Unregister would clear the
    // slot's new object and put the index on the free list twice.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    // Generation 0 is the null id: skip it on wrap-around.
    if (++s.generation == 0) s.generation = 1;
    _freeSlots.push_back(id.index);
}

void World::LogCallbackException(const Object* context, const char* callback, const char* what) {
    std::string where = context ? context->GetName() : std::string("engine");
    Debug::LogError(text::Concat("Exception in ", callback, " of '", where, "': ", what));
}

// [SECTION] creation

namespace engine::detail {
Transform* AddRectTransform(GameObject* go);
}

static Transform* MakeRectTransform(GameObject* go) {
    return engine::detail::AddRectTransform(go);
}

GameObject* World::CreateGameObject(std::string name, Transform* parent, bool withRectTransform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    go->_creationSeq = _creationSeq++;
    go->_scene = activeScene;
    // Read before the push, so it is the object's own place in _objects. FreeGameObject relies on
    // it to remove the object without a search.
    go->_worldIndex = _objects.size();
    _objects.push_back(std::move(owned));
    // On during the last teardown pass with callbacks: notes, once per name, whose OnDisable or
    // OnDestroy is making objects, for the error DestroyScene logs.
    if (_watchTeardownMakers && _dyingComponent) {
        std::string maker = _dyingComponent->GetName();
        if (std::find(_teardownMakers.begin(), _teardownMakers.end(), maker) == _teardownMakers.end())
            _teardownMakers.push_back(std::move(maker));
    }
    go->_transform = withRectTransform ? MakeRectTransform(go) : go->AddComponent<Transform>();
    // A new transform has no old parent to leave, so it is linked directly and not through
    // Reparent. Objects without a parent are the ones in _roots, which DestroyScene walks.
    if (parent) {
        go->_transform->_parent = parent;
        parent->_children.push_back(go->_transform);
        // A new transform is not yet marked as changed, so its ancestors have to be told;
        // otherwise a later move of the parent would not walk down into it.
        parent->NoteChildAttached(*go->_transform);
        go->_activeInHierarchy = parent->gameObject()->_activeInHierarchy;
    } else {
        _roots.push_back(go);
    }
    return go;
}

// Takes ownership of the component and enters a behaviour in the list of each frame callback its
// mask names, so a pass visits just the behaviours that have that callback. On an inactive object
// nothing more happens until PropagateActive reaches it.
void World::AttachComponent(GameObject* go, std::unique_ptr<Component> c, uint16_t callbacks) {
    Component* raw = c.get();
    raw->_gameObject = go;
    raw->_creationSeq = _creationSeq++;
    go->_components.push_back(std::move(c));
    if (auto* b = dynamic_cast<Behaviour*>(raw)) {
        // Stored so that later code can tell a behaviour by a flag instead of a dynamic_cast.
        b->_isBehaviour = true;
        b->_callbacks = callbacks;
        _behaviours.push_back(b->id());
        if (callbacks & Behaviour::kFixedUpdate) _fixedUpdaters.push_back(b->id());
        if (callbacks & Behaviour::kUpdate) _updaters.push_back(b->id());
        if (callbacks & Behaviour::kLateUpdate) _lateUpdaters.push_back(b->id());
    }
    if (_buildDepth > 0) {
        // Holds back Awake and OnEnable until the outermost build scope ends, even if the object
        // is activated inside the scope.
        raw->_deferred = true;
        _pendingAwake.push_back(raw);
    } else if (go->_activeInHierarchy) {
        ActivateComponent(raw);
    }
}

// Scopes nest: going from depth 2 to 1 does nothing, and the step to 0 wakes what was held back,
// in the order it was attached.
void World::EndBuild() {
    if (_buildDepth == 0 || --_buildDepth > 0) return;
    // Components created by these callbacks (outside any scope) activate at once.
    std::vector<ObjectId> pending;
    pending.reserve(_pendingAwake.size());
    for (Component* c : _pendingAwake)
        pending.push_back(c->id());
    _pendingAwake.clear();
    // Ids, because an Awake may destroy a component further down the list. Each flag is cleared
    // just before its own turn, so later components stay dormant while earlier ones wake.
    for (ObjectId id : pending) {
        auto* c = static_cast<Component*>(Resolve(id));
        if (!c) continue;
        c->_deferred = false;
        ActivateComponent(c);
    }
}

// [SECTION] activation

void World::ActivateComponent(Component* c) {
    GameObject* go = c->_gameObject;
    if (c->_deferred || c->_destroyRequested || go->_destroyRequested || !go->_activeInHierarchy) return;
    if (!c->_awoken) {
        c->_awoken = true;
        SafeCall(c, "Awake", [c] { c->Awake(); });
    }
    // Tested again because Awake may have deactivated or destroyed the object.
    if (c->_destroyRequested || go->_destroyRequested || !go->_activeInHierarchy) return;
    if (c->IsEnabledFlag() && !c->_enableNotified) {
        c->_enableNotified = true;
        // If OnEnable switches the behaviour off again, RunStartPass drops this entry without
        // starting it.
        if (auto* b = c->_isBehaviour ? static_cast<Behaviour*>(c) : nullptr) AwaitStart(b);
        SafeCall(c, "OnEnable", [c] { c->OnEnable(); });
    }
}

// Pairs each OnDisable with an earlier OnEnable: a component that was never told it is enabled
// hears nothing.
void World::DeactivateComponent(Component* c) {
    if (!c->_enableNotified) return;
    c->_enableNotified = false;
    SafeCall(c, "OnDisable", [c] { c->OnDisable(); });
}

// Stops at an object whose state does not change, since its children depend on that state and are
// right already. With the parent switched on, a child whose own flag is off stays off and its
// subtree is not visited.
void World::SettleActive(GameObject* go, bool parentOn) {
    bool now = parentOn && go->_activeSelf;
    if (now == go->_activeInHierarchy) return;
    go->_activeInHierarchy = now;
    _activeChanged.push_back(go->id());
    for (Transform* child : go->_transform->_children)
        SettleActive(child->gameObject(), now);
}

void World::PropagateActive(GameObject* root, bool parentActive) {
    // First settle every flag of the subtree, then call back, so that callbacks see the
    // final state of the hierarchy. The changed objects go on a list shared with the
    // calls that callbacks make in turn, each working on its own end of it.
    const size_t first = _activeChanged.size();
    SettleActive(root, parentActive);
    const size_t last = _activeChanged.size();
    for (size_t k = first; k < last; ++k) {
        // A callback may have freed the object, or be part of its teardown, in which case it still
        // resolves but is already marked destroyed.
        auto* go = static_cast<GameObject*>(Resolve(_activeChanged[k]));
        if (!go || go->_destroyed) continue;
        if (go->_activeInHierarchy) {
            // Indexed, with the size read each time, because a callback may add components.
            for (size_t i = 0; i < go->_components.size(); ++i) {
                Component* c = go->_components[i].get();
                if (!c->_destroyed) ActivateComponent(c);
                // The callback switched the object off again. The nested PropagateActive has
                // already dealt with its components, so going on would work from an outdated
                // state.
                if (!go->_activeInHierarchy) break;
            }
        } else {
            // The stop is final: switching the object on again does not resume its routines.
            // Disabling just the behaviour through SetBehaviourEnabled does not stop them.
            StopRoutinesOfObject(go);
            for (size_t i = 0; i < go->_components.size(); ++i) {
                Component* c = go->_components[i].get();
                if (!c->_destroyed) DeactivateComponent(c);
                if (go->_activeInHierarchy) break;
            }
        }
    }
    _activeChanged.resize(first);
}

// Below an inactive parent this changes the object's own flag and nothing else, as SettleActive
// finds the effective state still off.
void World::SetActive(GameObject* go, bool value) {
    if (go->_activeSelf == value) return;
    go->_activeSelf = value;
    Transform* parent = go->_transform->_parent;
    PropagateActive(go, parent ? parent->gameObject()->_activeInHierarchy : true);
}

void World::SetBehaviourEnabled(Behaviour* b, bool value) {
    if (b->_enabled == value) return;
    b->_enabled = value;
    // The flag is stored even when no callback is due yet. For a behaviour that is not awake or is
    // held back by a build scope, ActivateComponent sends OnEnable later.
    if (!b->_awoken || b->_deferred || b->_destroyRequested) return;
    if (value) {
        if (b->_gameObject->_activeInHierarchy && !b->_enableNotified) {
            b->_enableNotified = true;
            AwaitStart(b);
            SafeCall(b, "OnEnable", [b] { b->OnEnable(); });
        }
    } else {
        DeactivateComponent(b);
    }
}

// Changes the links and leaves the local pose as it is, so the world pose may change. The order
// matters: relink, mark the pose changed, tell the transform, then settle the active state under
// the new parent.
void World::Reparent(Transform* child, Transform* newParent) {
    if (child->_parent == newParent) {
        // Already there: still becomes the last child, as a fresh reparent would.
        if (newParent) {
            auto& sib = newParent->_children;
            sib.erase(std::find(sib.begin(), sib.end(), child));
            sib.push_back(child);
        }
        return;
    }
    // Walks up from the new parent, which also catches a transform made its own parent. A cycle
    // would send the recursive walks over children, such as SettleActive, round for ever.
    for (Transform* p = newParent; p; p = p->_parent) {
        if (p == child) {
            Debug::LogError("Cannot make '" + child->GetName() + "' a child of its own descendant");
            return;
        }
    }
    GameObject* go = child->gameObject();
    // Read before unlinking, while root() still finds the old root. A child detached from a
    // persistent root (scene -1) takes over -1 and so stays persistent.
    int sceneOfRoot = child->root()->gameObject()->_scene;
    if (child->_parent) {
        auto& sib = child->_parent->_children;
        sib.erase(std::find(sib.begin(), sib.end(), child));
    } else {
        _roots.erase(std::find(_roots.begin(), _roots.end(), go));
    }
    child->_parent = newParent;
    if (newParent) {
        newParent->_children.push_back(child);
        newParent->NoteChildAttached(*child);
    } else {
        go->_scene = sceneOfRoot;
        _roots.push_back(go);
    }
    child->MarkChanged();
    SafeCall(child, "OnTransformParentChanged", [child] { child->OnTransformParentChanged(); });
    PropagateActive(go, newParent ? newParent->gameObject()->_activeInHierarchy : true);
}

void World::MakePersistent(GameObject* go) {
    GameObject* root = go->_transform->root()->gameObject();
    if (root != go)
        Debug::LogWarning("DontDestroyOnLoad only works for root objects; keeping the root '" + root->name + "'");
    // Scene -1 is what DestroyScene spares. It looks at roots only, so the mark on the root covers
    // everything below it.
    root->_scene = -1;
}

// [SECTION] frame

void World::AwaitStart(Behaviour* b) {
    // Every behaviour is started (the other passes wait for it), whether or not its class
    // has a Start of its own.
    if (b->_started || b->_inStartList) return;
    b->_inStartList = true;
    // Kept sorted by creation, whatever the order of enabling: with 3 and 9 waiting, 5 goes
    // between them.
    auto at = std::upper_bound(_unstarted.begin(), _unstarted.end(), b->_creationSeq,
                               [](uint64_t seq, const Unstarted& u) { return seq < u.seq; });
    _unstarted.insert(at, {b->_creationSeq, b->id()});
}

void World::RunStartPass() {
    if (_unstarted.empty()) return;
    // In creation order, as over every behaviour: only those created before the pass, and
    // those a Start of this pass enables start in it when they come later in that order.
    const uint64_t createdBefore = _creationSeq;
    uint64_t last = 0;
    for (;;) {
        // Searched again on every turn, because a Start may insert into the list and invalidate
        // iterators. The place is kept as a creation number: if the Start of 5 enables 3 and 8, 8
        // starts in this pass and 3 in the next.
        auto it = std::upper_bound(_unstarted.begin(), _unstarted.end(), last,
                                   [](uint64_t seq, const Unstarted& u) { return seq < u.seq; });
        if (it == _unstarted.end() || it->seq >= createdBefore) break;
        last = it->seq;
        auto* b = static_cast<Behaviour*>(Resolve(it->id));
        if (!CanReceive(b) || b->_started) continue;
        // Set for behaviours without a Start as well, since the update passes ask for it.
        b->_started = true;
        if (b->_callbacks & Behaviour::kStart) SafeCall(b, "Start", [b] { b->Start(); });
    }
    // Keeps those that are enabled but not started, such as ones created during the pass. The rest
    // leave, and clearing _inStartList lets AwaitStart queue them again when they are next
    // enabled.
    _unstarted.erase(std::remove_if(_unstarted.begin(), _unstarted.end(),
                                    [this](const Unstarted& u) {
                                        auto* b = static_cast<Behaviour*>(Resolve(u.id));
                                        if (b && !b->_started && b->_enableNotified) return false;
                                        if (b) b->_inStartList = false;
                                        return true;
                                    }),
                     _unstarted.end());
}

// The three update passes work alike: the count is taken at the start, so behaviours added during
// a pass wait for the next one, and ids that no longer resolve are passed over.
void World::RunFixedUpdate() {
    for (size_t i = 0, n = _fixedUpdaters.size(); i < n; ++i) {
        auto* b = static_cast<Behaviour*>(Resolve(_fixedUpdaters[i]));
        if (CanReceive(b) && b->_started) SafeCall(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    }
}

void World::RunUpdate() {
    for (size_t i = 0, n = _updaters.size(); i < n; ++i) {
        auto* b = static_cast<Behaviour*>(Resolve(_updaters[i]));
        if (CanReceive(b) && b->_started) SafeCall(b, "Update", [b] { b->Update(); });
    }
}

void World::RunLateUpdate() {
    for (size_t i = 0, n = _lateUpdaters.size(); i < n; ++i) {
        auto* b = static_cast<Behaviour*>(Resolve(_lateUpdaters[i]));
        if (CanReceive(b) && b->_started) SafeCall(b, "LateUpdate", [b] { b->LateUpdate(); });
    }
}

// Erasing shifts the entries behind, so this must not run while a pass is indexing one of the
// lists.
void World::CompactBehaviourLists() {
    auto dead = [this](ObjectId id) { return Resolve(id) == nullptr; };
    for (std::vector<ObjectId>* list : {&_behaviours, &_fixedUpdaters, &_updaters, &_lateUpdaters})
        list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
    _unstarted.erase(
        std::remove_if(_unstarted.begin(), _unstarted.end(), [&](const Unstarted& u) { return dead(u.id); }),
        _unstarted.end());
}

namespace {
// The behaviour's own enabled flag is not asked, nor whether it has started: being awake on an
// active object is enough.
bool ReceivesApplicationEvents(const Behaviour* b) {
    return b && b->isAwake() && b->gameObject()->activeInHierarchy();
}
}  // namespace

void World::BroadcastApplicationPause(bool paused) {
    for (size_t i = 0, n = _behaviours.size(); i < n; ++i) {
        auto* b = static_cast<Behaviour*>(Resolve(_behaviours[i]));
        if (ReceivesApplicationEvents(b) && !b->_destroyRequested)
            SafeCall(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void World::BroadcastApplicationFocus(bool focused) {
    for (size_t i = 0, n = _behaviours.size(); i < n; ++i) {
        auto* b = static_cast<Behaviour*>(Resolve(_behaviours[i]));
        if (ReceivesApplicationEvents(b) && !b->_destroyRequested)
            SafeCall(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    }
}

void World::BroadcastApplicationQuit() {
    for (size_t i = 0, n = _behaviours.size(); i < n; ++i) {
        auto* b = static_cast<Behaviour*>(Resolve(_behaviours[i]));
        if (ReceivesApplicationEvents(b) && !b->_destroyRequested)
            SafeCall(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
}

// The size is read each time, so behaviours that fn adds to the object are visited too. fn is
// called without SafeCall, so what it throws reaches the caller.
void World::ForEachBehaviour(GameObject* go, const std::function<void(Behaviour&)>& fn) {
    for (size_t i = 0; i < go->_components.size(); ++i) {
        Component* c = go->_components[i].get();
        auto* b = c->_isBehaviour ? static_cast<Behaviour*>(c) : nullptr;
        if (CanReceive(b)) fn(*b);
    }
}

// [SECTION] destroy

void World::RequestDestroy(GameObject* go) {
    if (go->_destroyRequested) return;
    // The whole subtree is marked at once, so nothing in it is activated any more, but just the
    // top is queued: DestroyNow takes the children with it.
    std::function<void(GameObject*)> mark = [&](GameObject* g) {
        g->_destroyRequested = true;
        for (Transform* child : g->_transform->_children)
            mark(child->gameObject());
    };
    mark(go);
    _pendingDestroy.push_back(go->id());
}

void World::RequestDestroy(Component* c) {
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy the GameObject '" + c->GetName() + "' instead");
        return;
    }
    if (c->_destroyRequested) return;
    c->_destroyRequested = true;
    _pendingDestroy.push_back(c->id());
}

// Until the delay is over the object is not marked in any way and goes on running. ProcessDestroys
// makes the actual request.
void World::ScheduleDestroy(Object* obj, float delay) {
    if (!obj) return;
    if (delay <= 0.0f) {
        obj->RequestDestroy();
        return;
    }
    _timedDestroys.push_back({obj->id(), Time::timeAsDouble() + delay});
}

void World::CollectPostOrder(GameObject* go, std::vector<GameObject*>& out) {
    for (Transform* child : go->_transform->_children)
        CollectPostOrder(child->gameObject(), out);
    out.push_back(go);
}

// Tears down a whole subtree, children before parents. Within each object, OnDisable goes to all
// components before the first OnDestroy. Memory is freed in a last step, so callbacks can still
// reach every object of the subtree.
void World::DestroyNow(GameObject* go, bool callbacks) {
    if (go->_destroyed) return;
    std::vector<GameObject*> order;
    CollectPostOrder(go, order);
    // All are marked before the first callback, so a callback that asks to destroy part of the
    // same subtree finds the work already claimed.
    for (GameObject* g : order) {
        g->_destroyed = true;
        g->_destroyRequested = true;
    }
    for (GameObject* g : order) {
        StopRoutinesOfObject(g);
        for (auto& c : g->_components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) CancelInvokes(b, {}, true);
            c->_destroyRequested = true;
            _dyingComponent = c.get();
            if (callbacks) DeactivateComponent(c.get());
        }
        for (auto& c : g->_components) {
            Component* raw = c.get();
            _dyingComponent = raw;
            // A component that never had its Awake, for instance on an object that was never
            // active, gets no OnDestroy.
            if (callbacks && raw->_awoken && !raw->_destroyed) SafeCall(raw, "OnDestroy", [raw] { raw->OnDestroy(); });
            raw->_destroyed = true;
        }
        _dyingComponent = nullptr;
    }
    // Done before anything is freed, since the locals of a stopped routine may refer to these
    // objects.
    SweepRoutines();
    // Detach the subtree's root, then free the whole subtree.
    Transform* t = go->_transform;
    if (t->_parent) {
        auto& sib = t->_parent->_children;
        sib.erase(std::find(sib.begin(), sib.end(), t));
        t->_parent = nullptr;
    } else {
        auto it = std::find(_roots.begin(), _roots.end(), go);
        if (it != _roots.end()) _roots.erase(it);
    }
    for (GameObject* g : order)
        FreeGameObject(g);
}

// Fills the gap with the last object, so removal takes constant time but does not keep the order
// of _objects.
void World::FreeGameObject(GameObject* go) {
    size_t index = go->_worldIndex;
    if (index >= _objects.size() || _objects[index].get() != go) return;
    // Moved out first, so the list is whole again before any component's destructor runs.
    std::unique_ptr<GameObject> dying = std::move(_objects[index]);
    // If the object is itself the last, its slot is already empty, and writing _worldIndex through
    // it would dereference null.
    if (index != _objects.size() - 1) {
        _objects[index] = std::move(_objects.back());
        _objects[index]->_worldIndex = index;
    }
    _objects.pop_back();
    // Destroying the components first keeps their handles from outliving the object.
    dying->_components.clear();
}

void World::DestroyComponentNow(Component* c) {
    if (c->_destroyed) return;
    c->_destroyRequested = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopRoutinesOf(b);
        CancelInvokes(b, {}, true);
    }
    _dyingComponent = c;
    DeactivateComponent(c);
    if (c->_awoken) SafeCall(c, "OnDestroy", [c] { c->OnDestroy(); });
    _dyingComponent = nullptr;
    c->_destroyed = true;
    SweepRoutines();
    GameObject* go = c->_gameObject;
    auto& list = go->_components;
    // Searched after the callbacks, which may have changed the list. Erasing the entry frees the
    // component, so c must not be used past this point.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::ProcessDestroys() {
    double now = Time::timeAsDouble();
    // Requests that have come due join _pendingDestroy and are carried out in this same call.
    // After an erase the index stays, as the next entry has moved into its place.
    for (size_t i = 0; i < _timedDestroys.size();) {
        if (now + kTimeTolerance >= _timedDestroys[i].due) {
            ObjectId id = _timedDestroys[i].target;
            _timedDestroys.erase(_timedDestroys.begin() + static_cast<long>(i));
            if (Object* o = Resolve(id)) o->RequestDestroy();
        } else {
            ++i;
        }
    }
    bool any = false;
    // Repeats because OnDisable and OnDestroy may request more; those go in this call as well.
    while (!_pendingDestroy.empty()) {
        // The batch is taken onto a list shared with the teardowns its callbacks may start,
        // each working on its own end of it.
        const size_t first = _destroyBatch.size();
        _destroyBatch.insert(_destroyBatch.end(), _pendingDestroy.begin(), _pendingDestroy.end());
        _pendingDestroy.clear();
        const size_t last = _destroyBatch.size();
        for (size_t k = first; k < last; ++k) {
            // Resolves to null when an earlier entry took this one along, such as a child queued
            // before its parent.
            Object* o = Resolve(_destroyBatch[k]);
            if (!o) continue;
            any = true;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyComponentNow(c);
        }
        _destroyBatch.resize(first);
    }
    if (any) CompactBehaviourLists();
}

namespace {
// OnDisable and OnDestroy may create objects, which belong to the scene being torn down
// (it is still the active one) and go in a further pass. A component that makes a new
// object each time it dies would never let the teardown end: past this many passes what
// is left goes without callbacks.
constexpr int kTeardownPasses = 16;
}  // namespace

// Each pass destroys the roots there are now, and the next one looks for roots the callbacks made
// meanwhile. Persistent roots go only if asked for.
void World::DestroyScene(bool includePersistent) {
    std::vector<GameObject*> doomed;
    for (int pass = 0;; ++pass) {
        doomed.clear();
        for (GameObject* root : _roots)
            if (includePersistent || root->_scene != -1) doomed.push_back(root);
        if (doomed.empty()) break;
        // Passes 0 to 15 run with callbacks; pass 16 destroys what is left without them and ends
        // the loop.
        if (pass == kTeardownPasses) {
            std::string makers;
            for (const std::string& name : _teardownMakers)
                makers += (makers.empty() ? "'" : ", '") + name + "'";
            Debug::LogError(text::Concat("Objects were still being created after ", kTeardownPasses,
                                         " passes of tearing the scene down, by the OnDisable or OnDestroy of ",
                                         makers.empty() ? std::string("an unknown object") : makers,
                                         "; the last of them are destroyed without callbacks"));
            std::vector<ObjectId> ids;
            for (GameObject* root : doomed)
                ids.push_back(root->id());
            for (ObjectId id : ids)
                if (auto* root = static_cast<GameObject*>(Resolve(id))) DestroyNow(root, false);
            CompactBehaviourLists();
            break;
        }
        _watchTeardownMakers = pass == kTeardownPasses - 1;
        for (GameObject* root : doomed)
            RequestDestroy(root);
        ProcessDestroys();
        _watchTeardownMakers = false;
    }
    _teardownMakers.clear();
}

// The scene goes first, while the lists its callbacks use still work, and DestroyRoutines runs
// before the clear because the sweep is what destroys coroutine frames. The counters for creation,
// routines and calls are not set back, so numbers handed out earlier do not come up again.
void World::Reset() {
    DestroyScene(true);
    DestroyRoutines();
    _routines.clear();
    _spareRoutines.clear();
    _invokes.clear();
    _timedDestroys.clear();
    _pendingDestroy.clear();
    _pendingAwake.clear();
    _behaviours.clear();
    _unstarted.clear();
    _fixedUpdaters.clear();
    _updaters.clear();
    _lateUpdaters.clear();
    _buildDepth = 0;
    activeScene = 0;
}

// Frames are destroyed here, while the members their locals' destructors may use still exist.
World::~World() {
    DestroyRoutines();
}

// Components attached while a scope is open wake when the outermost one closes, so an object can
// be put together fully before any Awake sees it.
BuildScope::BuildScope() {
    World::Get().BeginBuild();
}
BuildScope::~BuildScope() {
    World::Get().EndBuild();
}
