/*
 * Puts the racers' animator controller together as plain data, parameters first, then the states
 * and transitions of its two layers. The moving bools come from VehicleAnimationController, so
 * both the parameter list and the second layer follow the vehicle types. Each call makes a new
 * controller.
 */
#include "content/race/RacerAnimator.h"

#include "race/Player/VehicleAnimationController.h"

namespace RacerAnimator {
AnimatorControllerRef Controller() {
    using P = AnimatorControllerParameterType;
    using M = AnimatorCondition::Mode;
    auto c = std::make_shared<AnimatorController>();
    c->name = "Racer";
    c->parameters = {{"CurrentVehicle", P::Float}, {"NextVehicle", P::Float},   {"SwitchVehicle", P::Trigger},
                     {"Climb", P::Trigger},        {"isClimbingDone", P::Bool}, {"isHumanHitWithBalloon", P::Bool},
                     {"isGameStarted", P::Bool}};
    std::vector<std::string> moving;
    // A type without a moving bool yields null and is skipped. The names are also kept in moving,
    // because the second layer needs one transition for each.
    for (int v = 0; v < kVehicleTypeCount; ++v)
        if (const char* b = VehicleAnimationController::MovingBoolOf(static_cast<VehicleType>(v))) {
            c->parameters.push_back({b, P::Bool});
            moving.push_back(b);
        }

    AnimatorLayerDef base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {
        {"Idle", 1.0f, true, 1.0f, {}},
        {"Run", 0.6f, true, 1.0f, {}},
        {"Ball Conversion",
         kBallConversionLength,
         false,
         1.0f,
         {{kSwitchRigTime, "SwitchNextRig"}, {kBallConversionLength, "ResetLayerWeight"}}},
        {"Climb", 1.0f, true, 1.0f, {}},
        {"Balloon Hit", kBalloonHitLength, false, 1.0f, {{kBalloonHitLength, "HumanHitWithBalloon"}}},
    };
    // An empty source name means any state. The closing pair true, 1.0 lets a one-shot state leave
    // once its clip has played to the end, without a condition.
    base.transitions = {
        {"", "Ball Conversion", {{M::If, "SwitchVehicle"}}},
        {"", "Climb", {{M::If, "Climb"}}},
        {"", "Balloon Hit", {{M::If, "isHumanHitWithBalloon"}}},
        {"Ball Conversion", "Idle", {}, true, 1.0f},
        {"Balloon Hit", "Idle", {}, true, 1.0f},
        {"Climb", "Idle", {{M::If, "isClimbingDone"}}},
        {"Idle", "Run", {{M::If, "isGameStarted"}}},
        {"Run", "Idle", {{M::IfNot, "isGameStarted"}}},
    };

    AnimatorLayerDef vehicle;
    vehicle.name = "Vehicle";
    vehicle.defaultWeight = 1.0f;
    vehicle.defaultState = "Empty";
    vehicle.states = {{"Empty", 1.0f, true, 1.0f, {}},
                      {"VehicleConversion", 0.3f, false, 1.0f, {}},
                      {"Moving", 0.5f, true, 1.0f, {}}};
    vehicle.transitions.push_back({"VehicleConversion", "Empty", {}, true, 1.0f});
    // Conditions within one transition must all hold, so each bool gets a transition of its own;
    // that way a single one is enough to enter Moving.
    for (const std::string& b : moving)
        vehicle.transitions.push_back({"Empty", "Moving", {{M::If, b}}});
    // The order fixes the layer indices: base is 0, vehicle is 1.
    c->layers = {base, vehicle};
    return c;
}
}  // namespace RacerAnimator
