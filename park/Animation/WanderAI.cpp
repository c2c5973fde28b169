/*
 * Walks a figure between random waypoints with pauses in between. Start picks the first target
 * from the stopping list and launches the Wander coroutine, which picks later ones from the
 * wandering list. Each frame of a walk is one WalkStep, which decides whether to go on and lets
 * Steer work out the new pose.
 */
#include "park/Animation/WanderAI.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "park/Animation/AnimationController.h"

namespace {
constexpr float kSightRange = 100.0f;

// The integer Range excludes its upper bound, so the index stays in the list. The result is null
// for an empty list and can be null for a destroyed waypoint.
Transform* PickFrom(const std::vector<Ref<Transform>>& waypoints) {
    if (waypoints.empty()) return nullptr;
    return waypoints[static_cast<size_t>(Random::Range(0, static_cast<int>(waypoints.size())))].Get();
}
}  // namespace

void WanderAI::SetWaypoints(std::vector<Ref<Transform>> wandering, std::vector<Ref<Transform>> stopping) {
    wanderingWaypoints = std::move(wandering);
    stoppingWaypoints = std::move(stopping);
}

void WanderAI::Start() {
    // Both lists are needed, so SetWaypoints has to be called before Start; otherwise the figure
    // never begins to wander.
    if (wanderingWaypoints.empty() || stoppingWaypoints.empty()) {
        Debug::LogError("Waypoints are not set for WanderAI: " + gameObject()->name);
        return;
    }
    currentWaypoint = PickFrom(stoppingWaypoints);
    StartCoroutine(Wander());
}

bool WanderAI::WalkStep(Vector3 target) {
    Transform* t = transform();
    const Vector3 at = t->position();
    const Vector3 toTarget = target - at;
    if (toTarget.magnitude() <= stoppingDistance) return false;
    RaycastHit hit;
    // Among the things the ray can meet on obstacleLayer, only one tagged "Pickables" ends the
    // walk.
    if (Physics::Raycast(at, toTarget.normalized(), hit, kSightRange, obstacleLayer) && hit.collider &&
        hit.gameObject()->CompareTag("Pickables"))
        return false;
    Vector3 position = at;
    Quaternion rotation = t->rotation();
    Steer(position, rotation, target, moveSpeed, rotationSpeed, Time::deltaTime());
    t->SetRotation(rotation);
    t->SetPosition(position);
    return true;
}

void WanderAI::Steer(Vector3& position, Quaternion& rotation, Vector3 target, float moveSpeed, float rotationSpeed,
                     float dt) {
    // Turns first, then moves along the new facing, so the path curves towards the target. With
    // rotationSpeed 4, moveSpeed 2 and dt 0.05 it makes a fifth of the remaining turn and goes 0.1
    // units.
    rotation = Quaternion::Slerp(rotation, Quaternion::LookRotation(target - position), rotationSpeed * dt);
    position = position + rotation * Vector3::forward() * (moveSpeed * dt);
}

Coroutine WanderAI::Wander() {
    while (true) {
        // A waypoint destroyed under the walker ends that walk where it stands.
        const Vector3 target = currentWaypoint ? currentWaypoint->position() : transform()->position();
        // One step per frame. The target was read once before the loop, so a waypoint that moves
        // is not followed during the walk.
        while (isWalking && WalkStep(target))
            co_yield nullptr;
        isWalking = false;
        if (Animator* a = animator.Get()) a->SetFloat(AnimationController::Speed, 0.0f);
        co_await WaitForSeconds(Random::Range(minIdleTime, maxIdleTime));
        currentWaypoint = PickFrom(wanderingWaypoints);
        if (Animator* a = animator.Get()) a->SetFloat(AnimationController::Speed, 1.0f);
        isWalking = true;
    }
}
