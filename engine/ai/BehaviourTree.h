#pragma once
// Runs a tree of tasks on its object: one tick of the root in each of the frame's
// updates, while the tree is enabled. The tree wakes its tasks when it first starts;
// enabling it starts a run (when startWhenEnabled), disabling it ends the running tasks.
// When the root answers, the run is over: it starts again on the next tick when
// restartWhenComplete is set, otherwise it waits for Restart or the next enabling.
// Tasks share the named variables of its blackboard.

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/ai/Blackboard.h"
#include "engine/ai/Task.h"
#include "engine/core/Component.h"

class BehaviourTree : public Behaviour {
public:
    bool startWhenEnabled = true;
    bool restartWhenComplete = false;

    // The root (and with it the whole tree), replacing any earlier one.
    template <class T, class... Args>
    T* SetRoot(Args&&... args) {
        static_assert(std::is_base_of_v<Task, T>, "the root is a task");
        auto root = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = root.get();
        ReplaceRoot(std::move(root));
        return raw;
    }
    Task* root() const { return _root.get(); }

    Blackboard& blackboard() { return _blackboard; }
    const Blackboard& blackboard() const { return _blackboard; }

    // Writes a declared variable; an undeclared name or another type logs an error. A
    // scene-object variable takes a game object or its transform alike.
    void SetVariableValue(std::string_view name, float value);
    void SetVariableValue(std::string_view name, int value);
    void SetVariableValue(std::string_view name, bool value);
    void SetVariableValue(std::string_view name, Vector3 value);
    void SetVariableValue(std::string_view name, GameObject* value);
    void SetVariableValue(std::string_view name, Transform* value);
    template <class T>
    SharedVariable<T> GetVariable(std::string_view name) const {
        return _blackboard.Get<T>(name);
    }

    // Ends the running tasks and starts the tree from its root on the next tick.
    void Restart();
    // Running while a run is under way; otherwise the root's last answer.
    TaskStatus executionStatus() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void ReplaceRoot(std::unique_ptr<Task> root);
    void StopRun();

    std::unique_ptr<Task> _root;
    Blackboard _blackboard;
    bool _woken = false;
    bool _runWanted = false;
    TaskStatus _lastResult = TaskStatus::Inactive;
};
