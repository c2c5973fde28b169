/*
 * Spawns the walkers once, in Start, all at one point, and keeps references to them.
 */
#include "park/Animation/WanderAIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Animation/WanderAI.h"

void WanderAIManager::Start() {
    if (!wanderAIPrefab) {
        AddOns::Debugger::LogError("WanderAIManager has no walker template");
        return;
    }
    const Vector3 at = spawnTransform ? spawnTransform->position() : transform()->position();
    wanderAIs.reserve(numberOfAIs);
    for (int i = 0; i < numberOfAIs; ++i) {
        WanderAI* walker = Instantiate<WanderAI>(wanderAIPrefab, at, Quaternion::identity());
        // A copy that fails is skipped, so wanderAIs can end up shorter than numberOfAIs.
        if (!walker) continue;
        // Each walker gets its own copy of the lists; later changes here do not reach it.
        walker->wanderingWaypoints = wanderingWaypoints;
        walker->stoppingWaypoints = stoppingWaypoints;
        wanderAIs.push_back(walker);
    }
}
