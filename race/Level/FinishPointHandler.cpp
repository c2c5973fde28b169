#include "race/Level/FinishPointHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "race/Level/LevelManager.h"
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
        int index = racer->transform()->GetSiblingIndex();
        if (index >= 0 && index < static_cast<int>(lm->_checkAiFinish.size()))
            lm->_checkAiFinish[static_cast<size_t>(index)] = true;
        return;
    }
    if (_isCompleted) return;
    _isCompleted = true;
    int position = static_cast<int>(std::count(lm->_checkAiFinish.begin(), lm->_checkAiFinish.end(), true));
    lm->LevelComplete(position);
}
