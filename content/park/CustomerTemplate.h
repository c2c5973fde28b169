#pragma once
// The park customer as the scene's template holds it: the figure with its path agent, its
// carried stack (one product), its animation driver, and the behaviour tree that walks it:
// a follow task walking to "targetPoint" beside GoToTarget and QueueChecker.

#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Prefab.h"

namespace CustomerTemplate {

struct Settings {
    float speed = 3.5f;  // walking speed
    // How far the target must move before the figure is sent again, and how close it
    // stops before snapping: queue and exit points must lie farther apart than this.
    float moveDistance = 1.5f;
    float snapDuration = 0.35f;  // the final glide onto the point
    float agentRadius = 0.35f;
};

Prefab Make(const Settings& settings = {});

// A figure that stands idle or walks by its "Speed" and may hold a carried item
// ("Holding"): the customers' and the park character's animator.
std::shared_ptr<AnimatorController> WalkingFigureController(const std::string& name);

}  // namespace CustomerTemplate
