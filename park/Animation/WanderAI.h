#pragma once
// An ambient walker of the park: walks to a waypoint (turning as it goes), idles there a
// while, then walks to another one picked at random, for as long as it exists. A
// "Pickables" collider in the way ends the walk early.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Animator;
class Transform;

class WanderAI : public Behaviour {
public:
    // [settings]
    float minIdleTime = 2.0f;  // seconds
    float maxIdleTime = 5.0f;
    float moveSpeed = 3.0f;  // units per second
    float stoppingDistance = 0.1f;
    float rotationSpeed = 2.0f;
    int obstacleLayer = 0;
    Ref<Animator> animator;
    // Given by the manager: the first walk goes to a stopping waypoint, later ones to
    // wandering waypoints.
    std::vector<Ref<Transform>> wanderingWaypoints;
    std::vector<Ref<Transform>> stoppingWaypoints;

    // [state]
    Ref<Transform> currentWaypoint;
    bool isWalking = true;

    void SetWaypoints(std::vector<Ref<Transform>> wandering, std::vector<Ref<Transform>> stopping);

    // One frame of a walk: turn towards the target by rotationSpeed x dt of the way, then
    // step forward. Walkers turn as they go, so a target close beside one can be circled.
    static void Steer(Vector3& position, Quaternion& rotation, Vector3 target, float moveSpeed, float rotationSpeed,
                      float dt);

protected:
    void Start() override;

private:
    Coroutine Wander();
    // One frame's walk towards target; false once there (or blocked).
    bool WalkStep(Vector3 target);
};
