/*
 * Passes requests for enabling, destruction, delayed calls and routines on to the World, with this
 * component as their owner. What a behaviour keeps itself is two tables from names to functions,
 * which must be filled by registration before a call or routine can be started by name.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

Component::~Component() = default;

Transform* Component::transform() const {
    return _gameObject ? _gameObject->transform() : nullptr;
}

std::string Component::GetName() const {
    return _gameObject ? _gameObject->name : std::string();
}

const std::string& Component::tag() const {
    // The component must be attached to an object here, whereas GetName gives an empty string
    // without one.
    return _gameObject->tag();
}

bool Component::CompareTag(std::string_view t) const {
    return _gameObject->CompareTag(t);
}

void Component::RequestDestroy() {
    World::Get().RequestDestroy(this);
}

void Behaviour::SetEnabled(bool value) {
    World::Get().SetBehaviourEnabled(this, value);
}

bool Behaviour::isActiveAndEnabled() const {
    return _enabled && gameObject()->activeInHierarchy();
}

void Behaviour::RegisterInvokable(std::string name, std::function<void()> method) {
    // Registering a name again replaces the earlier method.
    _invokables[std::move(name)] = std::move(method);
}

void Behaviour::RegisterRoutine(std::string name, std::function<Coroutine()> routine) {
    _routines[std::move(name)] = std::move(routine);
}

bool Behaviour::HasRegistered(std::string_view methodName) const {
    return _invokables.find(methodName) != _invokables.end();
}

bool Behaviour::CallRegistered(std::string_view methodName) {
    auto it = _invokables.find(methodName);
    if (it == _invokables.end()) return false;
    // Copy: the method may re-register itself.
    auto fn = it->second;
    fn();
    return true;
}

void Behaviour::Invoke(std::string_view methodName, float delay) {
    // The negative period marks a call that does not repeat.
    World::Get().ScheduleInvoke(this, methodName, delay, -1.0f);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float period) {
    // A negative period is raised to 0 so that it cannot pass for the single-call marker: -2
    // becomes 0, and the call still repeats.
    World::Get().ScheduleInvoke(this, methodName, delay, period < 0.0f ? 0.0f : period);
}

void Behaviour::CancelInvoke() {
    // The flag set to true asks for all of this behaviour's calls and makes the empty name
    // irrelevant; the overload with a name passes false.
    World::Get().CancelInvokes(this, {}, true);
}

void Behaviour::CancelInvoke(std::string_view methodName) {
    World::Get().CancelInvokes(this, methodName, false);
}

bool Behaviour::IsInvoking(std::string_view methodName) const {
    return World::Get().IsInvoking(this, methodName, false);
}

bool Behaviour::IsInvoking() const {
    return World::Get().IsInvoking(this, {}, true);
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    // A routine given as an object has no name to pass on, so it is stopped through its handle or
    // with all the others.
    return World::Get().StartRoutine(this, std::move(routine), {});
}

CoroutineHandle Behaviour::StartCoroutine(std::string_view routineName) {
    auto it = _routines.find(routineName);
    if (it == _routines.end()) {
        Debug::LogError(std::string("Coroutine '") + std::string(routineName) + "' couldn't be started on '" +
                        GetName() + "': no such routine");
        return {};
    }
    // The registered function is called on each start and builds a new coroutine, so one name can
    // be started repeatedly.
    return World::Get().StartRoutine(this, it->second(), std::string(routineName));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
    if (handle) World::Get().StopRoutine(handle.id);
}

void Behaviour::StopCoroutine(std::string_view routineName) {
    World::Get().StopRoutinesNamed(this, routineName);
}

void Behaviour::StopAllCoroutines() {
    World::Get().StopRoutinesOf(this);
}
