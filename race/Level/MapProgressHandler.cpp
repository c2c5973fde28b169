#include "race/Level/MapProgressHandler.h"

#include "engine/log/Debug.h"
#include "race/Level/LevelGeneratorManager.h"

int MapProgressHandler::MapToValue(int level) {
    int r = level % 5;
    if (r == 0) return 5;
    if (r > 0) return r;
    Debug::LogWarning("Unexpected remainder value.");
    return 0;
}

void MapProgressHandler::Start() {
    _levelGeneratorManager = LevelGeneratorManager::instance;
    if (!_levelGeneratorManager) return;
    _selectedEnvironment = _levelGeneratorManager->selectedEnvironment;
    _currentLevel = _levelGeneratorManager->currentDisplayLevel;
    int slot = MapToValue(_currentLevel);
    const std::string* now = &greenSprite;
    const std::string* next = &snowSprite;
    if (_selectedEnvironment == EnvironmentType::Snow) {
        now = &snowSprite;
        next = &desertSprite;
    } else if (_selectedEnvironment == EnvironmentType::Desert) {
        now = &desertSprite;
        next = &greenSprite;
    }
    if (currentEnvImage) currentEnvImage->sprite = *now;
    if (nextEnvImage) nextEnvImage->sprite = *next;
    SetupSlot(slot);
}

void MapProgressHandler::SetupSlot(int slot) {
    for (int i = 0; i < static_cast<int>(mapProgressSlots.size()); ++i) {
        const MapProgressSlot& s = mapProgressSlots[static_cast<size_t>(i)];
        bool playing = i == slot - 1;
        if (s.YellowPlayedImage) s.YellowPlayedImage->SetActive(!playing && i < slot - 1);
        if (s.GreenPlayingImage) s.GreenPlayingImage->SetActive(playing);
    }
}
