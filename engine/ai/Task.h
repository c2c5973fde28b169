#pragma once
// One node of a behaviour tree. The tree wakes every task once (OnAwake, when it first
// starts, parents before children); a task starts (OnStart) each time its parent enters
// it, is updated (OnUpdate) on each of the tree's ticks while it runs, and ends (OnEnd)
// when it has answered success or failure, or when its parent or the tree stops it.
//
// Leaves are actions and conditionals (a conditional asks a question of the scene; the
// runtime treats both alike); composites run their children by their own rule.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

enum class TaskStatus { Inactive = 0, Failure = 1, Success = 2, Running = 3 };

class BehaviourTree;

class Task {
public:
    virtual ~Task() = default;

    std::string friendlyName;

    // The tree's object (valid from OnAwake on).
    GameObject* gameObject() const;
    Transform* transform() const;
    BehaviourTree* owner() const { return _owner; }
    template <class T>
    T* GetComponent() const {
        return gameObject() ? gameObject()->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return gameObject() ? gameObject()->GetComponentInChildren<T>(includeInactive) : nullptr;
    }

    // Running while started and not yet ended; otherwise its last answer.
    TaskStatus status() const { return _status; }
    bool isRunning() const { return _running; }

protected:
    friend class BehaviourTree;
    friend class Composite;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    // Running, Success or Failure (Inactive is taken as failure).
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}

    // The runtime's side: starts the task when needed, ticks it, ends it on an answer.
    TaskStatus Execute();
    // Ends a running task (its running children first) without an answer.
    virtual void Abort();
    virtual void Wake(BehaviourTree* owner);
    // Called by Execute before OnStart; composites reset their place here.
    virtual void Enter() {}
    virtual TaskStatus Tick() { return OnUpdate(); }

private:
    BehaviourTree* _owner = nullptr;
    TaskStatus _status = TaskStatus::Inactive;
    bool _running = false;
};

class Action : public Task {};
class Conditional : public Task {};

// A task with children, which it runs by its own rule.
class Composite : public Task {
public:
    template <class T, class... Args>
    T* AddChild(Args&&... args) {
        static_assert(std::is_base_of_v<Task, T>, "children are tasks");
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        _children.push_back(std::move(child));
        return raw;
    }
    int childCount() const { return static_cast<int>(_children.size()); }
    Task* GetChild(int index) const;

protected:
    void Abort() override;
    void Wake(BehaviourTree* owner) override;
    TaskStatus ExecuteChild(int index) { return _children[static_cast<size_t>(index)]->Execute(); }
    void AbortChild(int index) { _children[static_cast<size_t>(index)]->Abort(); }
    TaskStatus ChildStatus(int index) const { return _children[static_cast<size_t>(index)]->status(); }
    bool ChildRunning(int index) const { return _children[static_cast<size_t>(index)]->isRunning(); }

private:
    std::vector<std::unique_ptr<Task>> _children;
};
