/*
 * Fills the map once, in Start, from the generator's environment, display level and block length.
 * Nothing here refreshes it afterwards.
 */
#include "race/Level/MapProgressHandler.h"

#include "engine/log/Debug.h"
#include "race/Level/LevelGeneratorManager.h"

// With blocks of 5, level 7 gives slot 2, and level 10 has remainder 0 and gives slot 5. The -1
// avoids a modulo by zero.
int MapProgressHandler::MapToValue(int level, int levelsPerBlock) {
    int r = levelsPerBlock > 0 ? level % levelsPerBlock : -1;
    if (r == 0) return levelsPerBlock;
    if (r > 0) return r;
    Debug::LogWarning("Unexpected remainder value.");
    return 0;
}

const std::string& MapProgressHandler::SpriteOf(EnvironmentType environment) const {
    switch (environment) {
        case EnvironmentType::Snow:
            return snowSprite;
        case EnvironmentType::Desert:
            return desertSprite;
        default:
            return greenSprite;
    }
}

void MapProgressHandler::Start() {
    _levelGeneratorManager = LevelGeneratorManager::instance;
    if (!_levelGeneratorManager) return;
    const LevelGeneratorManager& generator = *_levelGeneratorManager;
    _selectedEnvironment = generator.selectedEnvironment;
    _currentLevel = generator.currentDisplayLevel;
    // For level 7 and blocks of 5 the slot is 2, and the next block begins at 7 - 2 + 5 + 1 = 11.
    // Level 10 also leads to 11.
    const int slot = MapToValue(_currentLevel, generator.switchEnv);
    // The next picture is the environment of the next block's first level.
    const int nextBlock = slot > 0 ? _currentLevel - slot + generator.switchEnv + 1 : 1;
    if (currentEnvImage) currentEnvImage->sprite = SpriteOf(_selectedEnvironment);
    if (nextEnvImage) nextEnvImage->sprite = SpriteOf(generator.GetValueCategory(nextBlock));
    SetupSlot(slot);
}

// Slot 0 matches no index, so the images of all slots are switched off.
void MapProgressHandler::SetupSlot(int slot) {
    for (int i = 0; i < static_cast<int>(mapProgressSlots.size()); ++i) {
        const MapProgressSlot& s = mapProgressSlots[static_cast<size_t>(i)];
        bool playing = i == slot - 1;
        if (s.YellowPlayedImage) s.YellowPlayedImage->SetActive(!playing && i < slot - 1);
        if (s.GreenPlayingImage) s.GreenPlayingImage->SetActive(playing);
    }
}
