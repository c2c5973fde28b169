#pragma once
// Runs an authored state machine (AnimatorController): parameters by name or id, layers
// with weights, named states with lengths, Play and the current-state query. Animators
// advance once a frame in the animators phase, on scaled time; a clip event calls the
// method of that name registered by a behaviour of the same object.
//
// After the states have advanced, each layer with an IK pass (in layer order) calls
// OnAnimatorIK(layer) on the enabled behaviours of the animator's object. Inside those
// calls the behaviours set the goals of hands and feet: a position and a rotation, each
// with a weight 0..1. Every step starts the goals over at weight 0, so a goal holds only
// while it is set on each step. The animator keeps what was set (no skeleton is solved):
// GetIKGoal gives the goal with its weights scaled by the weight of the layer whose pass
// set it last, which is what a renderer draws.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // keeps growing past 1 (and loops count whole)
    float length = 0.0f;
    bool loop = false;
    std::string name;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

struct AnimatorIKGoalState {
    Vector3 position;
    Quaternion rotation;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
    int layer = -1;  // the layer whose pass set it; -1 when nothing did on this step
};

class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view name);

    AnimatorControllerRef runtimeAnimatorController() const { return _controller; }
    // Resets parameters, layers and states to the controller's defaults.
    void SetRuntimeAnimatorController(AnimatorControllerRef controller);
    float speed = 1.0f;
    // Whether the states' clips may move the object. No clip here carries motion of its
    // own, so the flag moves nothing; the game switches it as an engine with clips needs.
    bool applyRootMotion = false;

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int id) const;
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int id) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    bool HasParameter(std::string_view name) const;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    // Layer 0 always weighs 1.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Enters the state at once; layer -1 finds the first layer holding it.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // By the hash of the state's name; hash 0 is the layer's current state (so it
    // restarts at normalizedTime). Layer -1 finds the first layer holding it.
    void Play(int stateNameHash, int layer, float normalizedTime);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // Inside OnAnimatorIK only: elsewhere a warning is logged and nothing changes.
    void SetIKPosition(AvatarIKGoal goal, Vector3 position);
    void SetIKRotation(AvatarIKGoal goal, Quaternion rotation);
    // Clamped to 0..1.
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);
    // As set on this step.
    Vector3 GetIKPosition(AvatarIKGoal goal) const { return Goal(goal).position; }
    Quaternion GetIKRotation(AvatarIKGoal goal) const { return Goal(goal).rotation; }
    float GetIKPositionWeight(AvatarIKGoal goal) const { return Goal(goal).positionWeight; }
    float GetIKRotationWeight(AvatarIKGoal goal) const { return Goal(goal).rotationWeight; }
    // As drawn: the weights scaled by the setting layer's weight.
    AnimatorIKGoalState GetIKGoal(AvatarIKGoal goal) const;

    // Advances the state machine by dt seconds, then runs the IK passes (the engine
    // calls it each frame).
    void Advance(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        int id;
        std::string name;
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct Layer {
        float weight = 1.0f;
        int state = -1;
        float time = 0.0f;  // seconds in the state, unwrapped
        bool justEntered = true;
        // The last transition check of this state found nothing to take. That holds while
        // the parameters are the ones it saw (_paramsVersion, 0: no check to trust) and the
        // normalised time stays below the nearest exit time still ahead of it then. Time
        // running back (a negative speed) is no matter: a transition past its exit time
        // failed on its conditions, which have not changed.
        uint64_t quietAtVersion = 0;
        float quietBelow = 0.0f;
    };
    // A transition with its names resolved when the controller is set: states by the index
    // of the first state of that name (so states of one name stay alike), parameters by
    // the index a lookup by id finds.
    struct Transition {
        bool fromAny = false;
        int from = -1;  // never a state's index when the name is no state's
        int to = -1;
        bool canTransitionToSelf = false;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        struct Condition {
            AnimatorCondition::Mode mode = AnimatorCondition::Mode::If;
            float threshold = 0.0f;
            int param = -1;  // -1: no such parameter, the condition fails
        };
        std::vector<Condition> conditions;
        std::vector<int> triggersToReset;
    };
    struct CompiledLayer {
        std::vector<int> sameName;  // per state: the first state of its name
        std::vector<Transition> transitions;
        // The order they are tried in: those from any state, then per state those from it.
        std::vector<int> fromAny;
        std::vector<std::vector<int>> fromState;
    };
    void Compile();
    // Every write that changes a parameter's value goes through here, so that a layer's
    // memo of a check that found nothing is dropped when a condition could turn.
    template <typename T>
    void Write(T& slot, T value);

    Param* Find(int id, AnimatorControllerParameterType type, const char* op);
    const Param* Find(int id) const;
    static bool ConditionHolds(AnimatorCondition::Mode mode, float threshold, const Param* p);
    // At the layer's normalised time in its current state.
    bool TryTransition(int layerIndex, float normalized);
    void Enter(int layerIndex, int state, float normalizedTime);
    void FireEvents(int layerIndex, float from, float to, bool includeFrom);
    int StateIndex(int layerIndex, std::string_view name) const;
    void RunIKPasses();
    const AnimatorIKGoalState& Goal(AvatarIKGoal goal) const { return _ikGoals[GoalIndex(goal)]; }
    static size_t GoalIndex(AvatarIKGoal goal);
    AnimatorIKGoalState* SettableGoal(AvatarIKGoal goal, const char* op);

    AnimatorControllerRef _controller;
    std::vector<Param> _params;
    uint64_t _paramsVersion = 1;  // grows with every change of a parameter's value
    std::vector<Layer> _layers;
    std::vector<CompiledLayer> _compiled;
    bool _anyIKPass = false;                     // whether a layer of the controller has an IK pass
    std::vector<const std::string*> _dueEvents;  // reused by each frame's events
    std::array<AnimatorIKGoalState, 4> _ikGoals{};
    int _ikLayer = -1;  // the layer whose pass is running
};
