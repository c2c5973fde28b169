/*
 * Plays layered state machines on a controller's definitions. Setting a controller copies its
 * parameters, enters each layer's default state and compiles transitions from names to indexes. In
 * the animators phase RunAnimators then calls Advance on the enabled animators, which for each
 * layer tries a transition, moves the state's time on and fires the events passed, and finally
 * runs the inverse kinematics callbacks. Writes to parameters raise _paramsVersion, which tells a
 * layer whether its last fruitless transition check still stands.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <type_traits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/World.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace {
// Holds ids, not pointers, so an animator that is gone by the time the phase runs resolves to null
// and is passed over.
struct AnimatorSystem {
    std::vector<ObjectId> enabled;  // in the order they were enabled
    bool hooked = false;
};
AnimatorSystem& Sys() {
    static AnimatorSystem s;
    return s;
}
// Clears hooked together with the list, so the next OnEnable adds the phase hook again.
StaticReset resetAnimators([] { Sys() = AnimatorSystem{}; });

void RunAnimators() {
    // A copy: events may enable or disable animators.
    static std::vector<ObjectId> ids;
    ids.assign(Sys().enabled.begin(), Sys().enabled.end());
    float dt = Time::deltaTime();
    World& world = World::Get();
    // An animator enabled during this loop is not in the copy and first advances in the next
    // phase; one disabled or destroyed during it is caught by the test below.
    for (ObjectId id : ids) {
        auto* a = static_cast<Animator*>(Object::Resolve(id));
        if (a && a->isActiveAndEnabled()) world.SafeCall(a, "Animator", [a, dt] { a->Advance(dt); });
    }
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: the same id for a name on every run and machine.
    uint32_t h = 2166136261u;
    // The cast to unsigned char keeps bytes above 127 from being sign-extended into the hash,
    // which would make the id depend on whether char is signed.
    for (char c : name)
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h);
}

void Animator::Awake() {
    // Layers that already exist mean the controller was set earlier; setting it again would throw
    // away parameter values and states changed since.
    if (_controller && _layers.empty()) SetRuntimeAnimatorController(_controller);
}

void Animator::OnEnable() {
    AnimatorSystem& s = Sys();
    if (!s.hooked) {
        Engine::AddPhaseHook(EnginePhase::Animators, RunAnimators);
        s.hooked = true;
    }
    s.enabled.push_back(id());
}

void Animator::OnDisable() {
    auto& v = Sys().enabled;
    v.erase(std::remove(v.begin(), v.end(), id()), v.end());
}

void Animator::SetRuntimeAnimatorController(AnimatorControllerRef controller) {
    _controller = std::move(controller);
    // Parameter values and states do not carry over to the new controller. The parameters must be
    // in place before Compile, which stores their indexes.
    _params.clear();
    _layers.clear();
    if (!_controller) return;
    for (const auto& p : _controller->parameters)
        _params.push_back({StringToHash(p.name), p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
    for (size_t i = 0; i < _controller->layers.size(); ++i) {
        const AnimatorLayerDef& def = _controller->layers[i];
        // The first layer gets full weight whatever its definition says, and SetLayerWeight
        // refuses to change it. The entry has to exist before Enter writes into it.
        _layers.push_back({i == 0 ? 1.0f : def.defaultWeight, -1, 0.0f, true});
        int state = StateIndex(static_cast<int>(i), def.defaultState);
        // An unknown default state falls back to the first one. A layer with no states stays at
        // -1, and Advance skips it.
        if (state < 0 && !def.states.empty()) state = 0;
        if (state >= 0) Enter(static_cast<int>(i), state, 0.0f);
    }
    Compile();
}

void Animator::Compile() {
    _compiled.clear();
    _anyIKPass = false;
    for (size_t li = 0; li < _controller->layers.size(); ++li) {
        const AnimatorLayerDef& def = _controller->layers[li];
        const int layer = static_cast<int>(li);
        _anyIKPass = _anyIKPass || def.ikPass;
        CompiledLayer out;
        // Maps each state to the first state of the same name, the one a transition's names
        // resolve to. States named Idle, Run, Idle give 0, 1, 0, so transitions from Idle also
        // leave the third state.
        for (const AnimatorStateDef& state : def.states)
            out.sameName.push_back(StateIndex(layer, state.name));
        out.fromState.resize(def.states.size());
        for (const AnimatorTransitionDef& t : def.transitions) {
            Transition c;
            c.fromAny = t.from.empty();
            c.from = c.fromAny ? -1 : StateIndex(layer, t.from);
            // Keeps an unknown source name apart from -1, the mark of a transition from any state.
            // With -2 it lands in neither candidate list and is not tried.
            if (!c.fromAny && c.from < 0) c.from = -2;
            c.to = StateIndex(layer, t.to);
            c.canTransitionToSelf = t.canTransitionToSelf;
            c.hasExitTime = t.hasExitTime;
            c.exitTime = t.exitTime;
            for (size_t k = 0; k < t.conditions.size(); ++k) {
                const Param* p = Find(StringToHash(t.conditions[k].parameter));
                // A missing parameter is stored as -1, which ConditionHolds later receives as null
                // and answers with false, so the transition cannot fire.
                c.conditions.push_back(
                    {t.conditions[k].mode, t.conditions[k].threshold, p ? static_cast<int>(p - _params.data()) : -1});
                // Goes through all parameters, so triggers sharing a name are all reset. A trigger
                // named by two conditions is listed twice, which is harmless because the second
                // reset changes nothing.
                for (size_t pi = 0; pi < _params.size(); ++pi)
                    if (_params[pi].name == t.conditions[k].parameter &&
                        _params[pi].type == AnimatorControllerParameterType::Trigger)
                        c.triggersToReset.push_back(static_cast<int>(pi));
            }
            // The lists keep the order of definition, and within a list the first transition that
            // can fire wins.
            const int index = static_cast<int>(out.transitions.size());
            if (c.fromAny)
                out.fromAny.push_back(index);
            else if (c.from >= 0)
                out.fromState[static_cast<size_t>(c.from)].push_back(index);
            out.transitions.push_back(std::move(c));
        }
        _compiled.push_back(std::move(out));
    }
}

// [parameters]

Animator::Param* Animator::Find(int id, AnimatorControllerParameterType type, const char* op) {
    // The first parameter with the id decides: if its type differs, the search ends with a warning
    // and null, and the setter then does nothing. The overload without a type stays silent, for
    // reading and for HasParameter.
    for (Param& p : _params)
        if (p.id == id) {
            if (p.type != type) {
                Debug::LogWarning(std::string(op) + ": parameter '" + p.name + "' has another type on '" + GetName() +
                                  "'");
                return nullptr;
            }
            return &p;
        }
    if (_controller) Debug::LogWarning(std::string(op) + ": parameter does not exist on '" + GetName() + "'");
    return nullptr;
}

const Animator::Param* Animator::Find(int id) const {
    for (const Param& p : _params)
        if (p.id == id) return &p;
    return nullptr;
}

bool Animator::HasParameter(std::string_view name) const {
    return Find(StringToHash(name)) != nullptr;
}

template <typename T>
void Animator::Write(T& slot, T value) {
    // Floats by their bits: the stored value is what GetFloat gives back, and a write of
    // the same bits changes no condition.
    bool same;
    // Comparing bits counts 0.0 and -0.0 as different, and a repeated write of the same NaN as no
    // change, whereas == would see that NaN as a change each time.
    if constexpr (std::is_same_v<T, float>)
        same = std::bit_cast<uint32_t>(slot) == std::bit_cast<uint32_t>(value);
    else
        same = slot == value;
    if (!same) ++_paramsVersion;
    slot = value;
}

void Animator::SetFloat(int id, float value) {
    if (Param* p = Find(id, AnimatorControllerParameterType::Float, "SetFloat")) Write(p->f, value);
}
float Animator::GetFloat(int id) const {
    const Param* p = Find(id);
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(int id, int value) {
    if (Param* p = Find(id, AnimatorControllerParameterType::Int, "SetInteger")) Write(p->i, value);
}
int Animator::GetInteger(int id) const {
    const Param* p = Find(id);
    return p ? p->i : 0;
}
void Animator::SetBool(int id, bool value) {
    if (Param* p = Find(id, AnimatorControllerParameterType::Bool, "SetBool")) Write(p->b, value);
}
bool Animator::GetBool(int id) const {
    const Param* p = Find(id);
    // A trigger can be read like a bool: it shows true from SetTrigger until a transition uses it
    // or ResetTrigger clears it.
    return p && (p->type == AnimatorControllerParameterType::Bool ||
                 p->type == AnimatorControllerParameterType::Trigger)
               ? p->b
               : false;
}
void Animator::SetTrigger(int id) {
    if (Param* p = Find(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) Write(p->b, true);
}
void Animator::ResetTrigger(int id) {
    if (Param* p = Find(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) Write(p->b, false);
}

// [layers and states]

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return _layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;
    _layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

int Animator::StateIndex(int layerIndex, std::string_view name) const {
    if (!_controller || layerIndex < 0 || layerIndex >= layerCount()) return -1;
    const auto& states = _controller->layers[static_cast<size_t>(layerIndex)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Takes layer and state as valid indexes; callers check them first. The state's time is kept in
// seconds, so 0.5 into a state of 2 s starts at 1 s, and a negative or NaN start becomes 0.
// justEntered lets an event placed exactly at the start time fire.
void Animator::Enter(int layerIndex, int state, float normalizedTime) {
    Layer& l = _layers[static_cast<size_t>(layerIndex)];
    const AnimatorStateDef& def =
        _controller->layers[static_cast<size_t>(layerIndex)].states[static_cast<size_t>(state)];
    l.state = state;
    l.time = std::max(0.0f, normalizedTime) * def.length;
    l.justEntered = true;
    l.quietAtVersion = 0;  // another state, or the same one from another time
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!_controller) return;
    // A negative layer searches from the first layer up and stops at the first one with the state.
    // A layer past the end leaves the loop without a pass and ends in the warning.
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
    for (int i = first; i <= last && i < layerCount(); ++i) {
        int s = StateIndex(i, stateName);
        if (s >= 0) {
            Enter(i, s, normalizedTime);
            return;
        }
    }
    Debug::LogWarning("Animator.Play: state '" + std::string(stateName) + "' could not be found on '" + GetName() +
                      "'");
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
    if (!_controller) return;
    int first = layer < 0 ? 0 : layer, last = layer < 0 ? layerCount() - 1 : layer;
    for (int i = first; i <= last && i < layerCount(); ++i) {
        const int current = _layers[static_cast<size_t>(i)].state;
        // Hash 0 stands for the current state: it restarts the first searched layer that has one.
        if (stateNameHash == 0) {
            if (current < 0) continue;
            Enter(i, current, normalizedTime);
            return;
        }
        const auto& states = _controller->layers[static_cast<size_t>(i)].states;
        for (size_t s = 0; s < states.size(); ++s)
            if (StringToHash(states[s].name) == stateNameHash) {
                Enter(i, static_cast<int>(s), normalizedTime);
                return;
            }
    }
    Debug::LogWarning("Animator.Play: state hash " + std::to_string(stateNameHash) + " could not be found on '" +
                      GetName() + "'");
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!_controller || layer < 0 || layer >= layerCount()) return info;
    const Layer& l = _layers[static_cast<size_t>(layer)];
    if (l.state < 0) return info;
    const AnimatorStateDef& def = _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
    info.name = def.name;
    info.shortNameHash = StringToHash(def.name);
    info.length = def.length;
    info.loop = def.loop;
    // Time is not wrapped, so whole loops are counted: 5 s into a state of 2 s reads 2.5. A state
    // without length reads as finished.
    info.normalizedTime = def.length > 0.0f ? l.time / def.length : 1.0f;
    return info;
}

// [update]

bool Animator::ConditionHolds(AnimatorCondition::Mode mode, float threshold, const Param* p) {
    if (!p) return false;
    // Integers are compared as floats, so beyond 16777216 neighbouring values can look equal:
    // 16777217 becomes 16777216.
    float v = p->type == AnimatorControllerParameterType::Float ? p->f
              : p->type == AnimatorControllerParameterType::Int ? static_cast<float>(p->i)
                                                                : (p->b ? 1.0f : 0.0f);
    switch (mode) {
        case AnimatorCondition::Mode::If:
            return p->b;
        case AnimatorCondition::Mode::IfNot:
            return !p->b;
        case AnimatorCondition::Mode::Greater:
            return v > threshold;
        case AnimatorCondition::Mode::Less:
            return v < threshold;
        case AnimatorCondition::Mode::Equals:
            return v == threshold;
        case AnimatorCondition::Mode::NotEqual:
            return v != threshold;
    }
    return false;
}

// Fires at most one transition and returns true for it. When none fires, it records what must
// change before another check is worthwhile: a parameter write, or the normalized time reaching
// quietBelow. With exit times 0.8 and 1.5 and a time of 0.3, quietBelow becomes 0.8.
bool Animator::TryTransition(int layerIndex, float normalized) {
    const CompiledLayer& compiled = _compiled[static_cast<size_t>(layerIndex)];
    Layer& l = _layers[static_cast<size_t>(layerIndex)];
    // Uses the shared index for the name, as t.to does, so the self test below also catches a
    // different state of the same name. -3 matches no stored index.
    const int current = l.state >= 0 ? compiled.sameName[static_cast<size_t>(l.state)] : -3;
    float quietBelow = std::numeric_limits<float>::infinity();
    // Transitions from any state are tried before those of the current state.
    static const std::vector<int> kNone;
    const std::vector<int>& fromCurrent = current >= 0 && static_cast<size_t>(current) < compiled.fromState.size()
                                              ? compiled.fromState[static_cast<size_t>(current)]
                                              : kNone;
    const std::vector<int>* passes[2] = {&compiled.fromAny, &fromCurrent};
    for (const std::vector<int>* candidates : passes)
        for (int ti : *candidates) {
            const Transition& t = compiled.transitions[static_cast<size_t>(ti)];
            if (t.fromAny && t.to >= 0 && t.to == current && !t.canTransitionToSelf) continue;
            // The normalized time keeps growing over loops, so an exit time of 0.8 holds a
            // transition back only during the first cycle, and one of 1.5 lets it go halfway
            // through the second.
            if (t.hasExitTime && normalized < t.exitTime) {
                quietBelow = std::min(quietBelow, t.exitTime);
                continue;
            }
            // With neither exit time nor conditions a transition would fire at once; it is ignored
            // instead.
            if (!t.hasExitTime && t.conditions.empty()) continue;
            bool ok = true;
            for (size_t k = 0; k < t.conditions.size() && ok; ++k) {
                const Transition::Condition& c = t.conditions[k];
                ok = ConditionHolds(c.mode, c.threshold,
                                    c.param >= 0 ? &_params[static_cast<size_t>(c.param)] : nullptr);
            }
            if (!ok) continue;
            // Tested before the triggers are reset, so a transition to an unknown state does not
            // use up a trigger.
            if (t.to < 0) continue;
            // Layers run in order and share the parameters, so a trigger used here already reads
            // false for the layers after this one in the same Advance.
            for (int p : t.triggersToReset)
                Write(_params[static_cast<size_t>(p)].b, false);
            Enter(layerIndex, t.to, 0.0f);
            return true;
        }
    l.quietAtVersion = _paramsVersion;
    l.quietBelow = quietBelow;
    return false;
}

void Animator::FireEvents(int layerIndex, float from, float to, bool includeFrom) {
    const AnimatorLayerDef& ldef = _controller->layers[static_cast<size_t>(layerIndex)];
    int state = _layers[static_cast<size_t>(layerIndex)].state;
    const AnimatorStateDef& def = ldef.states[static_cast<size_t>(state)];
    if (def.events.empty() || def.length <= 0.0f) return;
    // The definitions live while the controller does, whatever the events do to it.
    const AnimatorControllerRef keep = _controller;
    std::vector<const std::string*>& due = _dueEvents;
    // All due names are gathered before any receiver runs, so a receiver that plays another state
    // does not alter which events this step fires.
    due.clear();
    // Within a hundred-thousandth of a second counts, so that float steps of 0.02 s reach
    // an event at 0.1 s on the fifth frame (as the engine's timed waits do).
    constexpr float tol = 1e-5f;
    // The start is left out except on entry, and the end is included, so consecutive steps meet
    // without overlap: an event at 0.1 fires in the step from 0.08 to 0.1 and not again in the one
    // from 0.1 to 0.12.
    auto inRange = [&](float t) { return (includeFrom ? t >= from - tol : t > from + tol) && t <= to + tol; };
    if (def.loop) {
        float firstCycle = std::floor(from / def.length);
        // One step may span several cycles. With length 1, an event at 0.25 and a step from 0.5 to
        // 2.5, the candidates are 0.25, 1.25 and 2.25, and the last two fire.
        for (float cycle = firstCycle; cycle * def.length <= to + tol; cycle += 1.0f)
            for (const auto& e : def.events)
                if (inRange(cycle * def.length + e.time)) due.push_back(&e.functionName);
    } else {
        for (const auto& e : def.events)
            if (inRange(e.time)) due.push_back(&e.functionName);
    }
    // Only the animators phase advances an animator, so no receiver comes back here.
    for (const std::string* name : due) {
        const std::string& fn = *name;
        bool received = false;
        ObjectId self = id();
        for (const auto& c : gameObject()->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            // Every registered behaviour on the object gets the event, and being disabled does not
            // exclude it here, unlike in the inverse kinematics pass.
            if (!b || !b->HasRegistered(fn) || !Object::Resolve(b->id())) continue;
            received = true;
            World::Get().SafeCall(b, fn.c_str(), [b, &fn] { b->CallRegistered(fn); });
            // A receiver may destroy this animator; the remaining components and names are then
            // left alone.
            if (!Object::Resolve(self)) return;
        }
        if (!received) Debug::LogError("AnimationEvent '" + fn + "' on '" + GetName() + "' has no receiver");
    }
}

void Animator::Advance(float dt) {
    if (!_controller) return;
    for (int i = 0; i < layerCount(); ++i) {
        const Layer& before = _layers[static_cast<size_t>(i)];
        if (before.state < 0) continue;
        const auto& states = _controller->layers[static_cast<size_t>(i)].states;
        const float length = states[static_cast<size_t>(before.state)].length;
        // A state without length counts as finished, so exit times up to 1 are met on the first
        // check.
        const float normalized = length > 0.0f ? before.time / length : 1.0f;
        // Nothing fired on the last check, no condition can have turned since, and no exit
        // time it waited for has come: nothing would fire now either. A NaN time fails the
        // test and checks again, as a NaN exit time never holds anything back.
        if (before.quietAtVersion != _paramsVersion || !(normalized < before.quietBelow)) TryTransition(i, normalized);
        Layer& l = _layers[static_cast<size_t>(i)];
        // Looked up only now, because TryTransition may have changed the state. The new state then
        // receives this step's whole dt.
        const AnimatorStateDef& def = states[static_cast<size_t>(l.state)];
        float from = l.time;
        bool entered = l.justEntered;
        // Cleared before the events fire: a receiver that calls Play sets it again, and the next
        // Advance must still see that. For the same reason the time is moved on before the events
        // and not written afterwards.
        l.justEntered = false;
        // The time also runs past the length of a state that does not loop, which is what lets
        // exit times above 1 be reached.
        l.time += dt * speed * def.speed;
        if (!def.events.empty()) FireEvents(i, from, l.time, entered);  // most states carry none
    }
    RunIKPasses();
}

// [inverse kinematics]

namespace {
// Behaviour keeps its callbacks protected, for the engine alone to call; a pointer to the
// inherited member reaches OnAnimatorIK without widening Behaviour's friends.
struct IKCallback : Behaviour {
    static void Call(Behaviour& b, int layer) { (b.*(&IKCallback::OnAnimatorIK))(layer); }
};
}  // namespace

size_t Animator::GoalIndex(AvatarIKGoal goal) {
    int i = static_cast<int>(goal);
    // A goal outside 0 to 3 falls back to the first entry instead of indexing past the known
    // goals.
    return static_cast<size_t>(i >= 0 && i < 4 ? i : 0);
}

void Animator::RunIKPasses() {
    // Weights last for one Advance only, so a callback has to set them each time; positions and
    // rotations are kept. This comes before the early return, so goals from a previous controller
    // lose their weight even if the new one has no such pass.
    for (AnimatorIKGoalState& g : _ikGoals) {
        g.positionWeight = g.rotationWeight = 0.0f;
        g.layer = -1;
    }
    if (!_anyIKPass) return;
    ObjectId self = id();
    for (int i = 0; i < layerCount(); ++i) {
        if (!_controller->layers[static_cast<size_t>(i)].ikPass) continue;
        // Marks the span in which SettableGoal accepts calls, and tells it which layer is
        // speaking.
        _ikLayer = i;
        for (const auto& c : gameObject()->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (!b || b == this || !b->isActiveAndEnabled() || !Object::Resolve(b->id())) continue;
            World::Get().SafeCall(b, "OnAnimatorIK", [b, i] { IKCallback::Call(*b, i); });
            if (!Object::Resolve(self)) {
                _ikLayer = -1;
                return;
            }
        }
        _ikLayer = -1;
    }
}

AnimatorIKGoalState* Animator::SettableGoal(AvatarIKGoal goal, const char* op) {
    if (_ikLayer < 0) {
        Debug::LogWarning(std::string(op) + " on '" + GetName() + "' is only heard inside OnAnimatorIK");
        return nullptr;
    }
    AnimatorIKGoalState& g = _ikGoals[GoalIndex(goal)];
    // The last layer to touch a goal owns it, even if it sets only one of the four values;
    // GetIKGoal then scales both weights by that layer's weight.
    g.layer = _ikLayer;
    return &g;
}

void Animator::SetIKPosition(AvatarIKGoal goal, Vector3 position) {
    if (auto* g = SettableGoal(goal, "SetIKPosition")) g->position = position;
}

void Animator::SetIKRotation(AvatarIKGoal goal, Quaternion rotation) {
    if (auto* g = SettableGoal(goal, "SetIKRotation")) g->rotation = rotation;
}

namespace {
float Weight(float w) {
    return w > 0.0f ? std::min(w, 1.0f) : 0.0f;  // not-a-number weighs nothing
}
}  // namespace

void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    if (auto* g = SettableGoal(goal, "SetIKPositionWeight")) g->positionWeight = Weight(weight);
}

void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    if (auto* g = SettableGoal(goal, "SetIKRotationWeight")) g->rotationWeight = Weight(weight);
}

AnimatorIKGoalState Animator::GetIKGoal(AvatarIKGoal goal) const {
    AnimatorIKGoalState g = Goal(goal);
    // The layer weight is applied on reading and not stored, so a later SetLayerWeight still
    // counts: a goal weight of 0.8 on a layer at 0.5 gives 0.4. A goal that no callback set in the
    // last pass has layer -1 and weighs 0.
    float layerWeight = g.layer >= 0 ? GetLayerWeight(g.layer) : 0.0f;
    g.positionWeight *= layerWeight;
    g.rotationWeight *= layerWeight;
    return g;
}
