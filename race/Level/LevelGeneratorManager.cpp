#include "race/Level/LevelGeneratorManager.h"

Ref<LevelGeneratorManager> LevelGeneratorManager::instance;

void LevelGeneratorManager::Awake() { instance = this; }
