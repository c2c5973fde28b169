#include "race/Level/LevelManager.h"

#include "engine/core/StaticReset.h"

Ref<LevelManager> LevelManager::instance;
int LevelManager::currentPlayerLevel = 0;
int LevelManager::currentDisplayLevel = 0;
Event<> LevelManager::onLevelComplete;

namespace {
StaticReset resetLevelManager([] {
    LevelManager::currentPlayerLevel = 0;
    LevelManager::currentDisplayLevel = 0;
    LevelManager::onLevelComplete.Clear();
});
}  // namespace

void LevelManager::Awake() {
    instance = this;
    currentLevelState = LevelState::ToBeStart;
}
