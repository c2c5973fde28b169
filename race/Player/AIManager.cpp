/*
 * Gathers the computer racers below this object into a static list, then deals the difficulties
 * and wakes the racers. Awake fills the list and deals; Start activates each racer and notes the
 * competitive ones. The colour swap in VehicleController reads the same list and uses a racer's
 * index to find its progress marker.
 */
#include "race/Player/AIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Debugger.h"
#include "race/Player/VehicleController.h"

Ref<AIManager> AIManager::instance;
std::vector<Ref<VehicleController>> AIManager::AiControllers;

namespace {
StaticReset resetAIManager([] { AIManager::AiControllers.clear(); });
}  // namespace

void AIManager::Awake() {
    instance = this;
    _competitiveAIs.clear();
    // The list is static and outlives this object, so old entries must go before the children are
    // added.
    AiControllers.clear();
    for (VehicleController* racer : gameObject()->GetComponentsInChildren<VehicleController>(true))
        AiControllers.push_back(racer);
    AssignAiDifficulty();
}

void AIManager::Start() {
    if (AiControllers.empty()) AddOns::Debugger::LogError("No AI Controller was found!");
    for (const Ref<VehicleController>& racer : AiControllers) {
        if (!racer) continue;
        racer->gameObject()->SetActive(true);
        if (racer->aiType == AiType::Competitive) _competitiveAIs.push_back(racer);
    }
}

void AIManager::AssignAiDifficulty() {
    // Drawn from the one seeded generator, so a seed gives the same dealing every run.
    std::vector<AiDifficultyType> remaining = {AiDifficultyType::Perfect, AiDifficultyType::Modular,
                                               AiDifficultyType::Dumb};
    std::vector<AiDifficultyType> dealt;
    while (!remaining.empty()) {
        // Erasing each picked grade keeps it from being dealt twice. Picks of 1, 1, 0 deal
        // Modular, Dumb, Perfect.
        int pick = Random::Range(0, static_cast<int>(remaining.size()));
        dealt.push_back(remaining[static_cast<size_t>(pick)]);
        remaining.erase(remaining.begin() + pick);
    }
    // The scene holds three racers; with fewer, the ones there are still differ.
    for (size_t i = 0; i < dealt.size() && i < AiControllers.size(); ++i)
        if (AiControllers[i]) AiControllers[i]->aiDifficultyType = dealt[i];
}
