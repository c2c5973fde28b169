#pragma once
// Fills the park with ambient walkers: on its first frame it makes numberOfAIs copies of
// the walker template at the spawn point and hands each the waypoints.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class Transform;
class WanderAI;

class WanderAIManager : public Behaviour {
public:
    static constexpr int numberOfAIs = 20;

    // [settings]
    Prefab wanderAIPrefab;
    std::vector<Ref<Transform>> wanderingWaypoints;
    std::vector<Ref<Transform>> stoppingWaypoints;
    Ref<Transform> spawnTransform;

    // [state]
    std::vector<Ref<WanderAI>> wanderAIs;

protected:
    void Start() override;
};
