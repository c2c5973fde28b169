#include "race/Level/FinishPointHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "race/Level/LevelManager.h"
#include "race/Player/AIManager.h"
#include "race/Player/VehicleController.h"

void FinishPointHandler::Start() {
    if (LevelManager* lm = LevelManager::instance.Get())
        std::fill(lm->_checkAiFinish.begin(), lm->_checkAiFinish.end(), false);
}

void FinishPointHandler::OnTriggerEnter(Collider& other) {
    auto* racer = other.gameObject()->GetComponentInParent<VehicleController>();
    LevelManager* lm = LevelManager::instance.Get();
    if (!racer || !lm) return;
    if (!racer->isPlayer) {
        // A computer racer is known by its place among the AI manager's racers, not by
        // where its object happens to sit among its siblings.
        const auto& racers = AIManager::AiControllers;
        for (size_t i = 0; i < racers.size() && i < lm->_checkAiFinish.size(); ++i)
            if (racers[i].Get() == racer) lm->_checkAiFinish[i] = true;
        return;
    }
    if (_isCompleted) return;
    _isCompleted = true;
    int position = static_cast<int>(std::count(lm->_checkAiFinish.begin(), lm->_checkAiFinish.end(), true));
    lm->LevelComplete(position);
}
