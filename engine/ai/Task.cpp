/*
 * Drives the life of a task: Wake stores the tree before OnAwake needs it, Execute starts, ticks
 * and ends the task, and Abort ends it early. _running pairs each OnStart with one OnEnd.
 */
#include "engine/ai/Task.h"

#include "engine/ai/BehaviourTree.h"

GameObject* Task::gameObject() const {
    return _owner ? _owner->gameObject() : nullptr;
}

Transform* Task::transform() const {
    return _owner ? _owner->transform() : nullptr;
}

void Task::Wake(BehaviourTree* owner) {
    _owner = owner;
    OnAwake();
}

TaskStatus Task::Execute() {
    if (!_running) {
        _running = true;
        _status = TaskStatus::Running;
        Enter();
        OnStart();
    }
    TaskStatus s = Tick();
    // Inactive is no answer a running task may give.
    if (s == TaskStatus::Inactive) s = TaskStatus::Failure;
    _status = s;
    if (s != TaskStatus::Running) {
        // Cleared before OnEnd, so an Abort made from inside OnEnd returns at once and does not
        // end the task twice.
        _running = false;
        OnEnd();
    }
    return s;
}

void Task::Abort() {
    if (!_running) return;
    _running = false;
    _status = TaskStatus::Inactive;
    OnEnd();
}

Task* Composite::GetChild(int index) const {
    return index >= 0 && index < childCount() ? _children[static_cast<size_t>(index)].get() : nullptr;
}

void Composite::Wake(BehaviourTree* owner) {
    Task::Wake(owner);
    for (auto& c : _children)
        c->Wake(owner);
}

void Composite::Abort() {
    if (!isRunning()) return;
    for (auto& c : _children)
        c->Abort();
    Task::Abort();
}
