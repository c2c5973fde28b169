/*
 * Drives a task tree from the component's lifecycle callbacks. Enabling or Restart only records
 * that a run is wanted; Update then wakes the root if needed and ticks it until it gives a result
 * other than Running. The variable setters write to the blackboard its tasks share.
 */
#include "engine/ai/BehaviourTree.h"

#include "engine/core/GameObject.h"

void BehaviourTree::Awake() {
    _blackboard.ownerName = GetName();
}

void BehaviourTree::ReplaceRoot(std::unique_ptr<Task> root) {
    StopRun();
    _root = std::move(root);
    // The new root has not been woken yet, so the next tick does it. A pending or unfinished run
    // stays wanted and carries on with the new root from its start.
    _woken = false;
    _lastResult = TaskStatus::Inactive;
}

void BehaviourTree::OnEnable() {
    if (startWhenEnabled) _runWanted = true;
}

void BehaviourTree::OnDisable() {
    StopRun();
    _runWanted = false;
}

void BehaviourTree::OnDestroy() {
    StopRun();
}

void BehaviourTree::StopRun() {
    if (_root && _root->isRunning()) _root->Abort();
}

void BehaviourTree::Restart() {
    StopRun();
    _lastResult = TaskStatus::Inactive;
    _runWanted = true;
}

TaskStatus BehaviourTree::executionStatus() const {
    if (_root && _root->isRunning()) return TaskStatus::Running;
    // A run that is wanted but not yet ticked already counts as Running, for instance between
    // Restart and the next Update.
    return _runWanted ? TaskStatus::Running : _lastResult;
}

void BehaviourTree::Update() {
    if (!_root || !_runWanted) return;
    if (!_woken) {
        _woken = true;
        _blackboard.ownerName = GetName();
        // Waking happens once per root and before its first Execute; later runs skip it.
        _root->Wake(this);
    }
    TaskStatus s = _root->Execute();
    if (s == TaskStatus::Running) return;
    _lastResult = s;
    // Without restartWhenComplete this stops further ticks, and executionStatus then reports the
    // stored result.
    _runWanted = restartWhenComplete;
}

// [variables]

namespace {
// An undeclared name or another type is logged by Get, which then hands out a variable
// of its own that nobody reads.
template <class T>
void Write(Blackboard& b, std::string_view name, T value) {
    b.Get<T>(name).SetValue(std::move(value));
}
}  // namespace

void BehaviourTree::SetVariableValue(std::string_view name, float value) {
    Write(_blackboard, name, value);
}
void BehaviourTree::SetVariableValue(std::string_view name, int value) {
    Write(_blackboard, name, value);
}
void BehaviourTree::SetVariableValue(std::string_view name, bool value) {
    Write(_blackboard, name, value);
}
void BehaviourTree::SetVariableValue(std::string_view name, Vector3 value) {
    Write(_blackboard, name, value);
}
void BehaviourTree::SetVariableValue(std::string_view name, GameObject* value) {
    Blackboard::Type type;
    // TypeOf fills in the type only when it finds the name, so its result must be tested first.
    if (_blackboard.TypeOf(name, type) && type == Blackboard::Type::Transform)
        Write(_blackboard, name, Ref<Transform>(value ? value->transform() : nullptr));
    else
        Write(_blackboard, name, Ref<GameObject>(value));
}
void BehaviourTree::SetVariableValue(std::string_view name, Transform* value) {
    Blackboard::Type type;
    if (_blackboard.TypeOf(name, type) && type == Blackboard::Type::GameObject)
        Write(_blackboard, name, Ref<GameObject>(value ? value->gameObject() : nullptr));
    else
        Write(_blackboard, name, Ref<Transform>(value));
}
