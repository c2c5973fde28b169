#pragma once
// The authored state machine of an animator: parameters with defaults, layers with
// named states (length, loop, clip events at times) and the transitions between them.
// Transitions are immediate; one with conditions fires when they all hold, one with an
// exit time once the state has played that far (normalised), both when it has both.

#include <memory>
#include <string>
#include <vector>

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorParameterDef {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// A clip event: at `time` seconds into the state, `functionName` is called on the
// animator object's behaviours.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

struct AnimatorStateDef {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    Mode mode = Mode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransitionDef {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised
    bool canTransitionToSelf = false;
};

struct AnimatorLayerDef {
    std::string name;
    float defaultWeight = 1.0f;
    std::string defaultState;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransitionDef> transitions;
    // The layer's inverse-kinematics pass: its object's behaviours get OnAnimatorIK with
    // the layer's index on every step of the animator.
    bool ikPass = false;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimatorLayerDef> layers;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;
