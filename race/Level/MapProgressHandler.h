#pragma once
// The HUD's environment map: the picture of the environment being played and of the
// next one, and a slot for each level of the block (played, playing, to come). The
// block's length and the environments' order are the level generator's.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "race/Level/EnvironmentType.h"

class LevelGeneratorManager;

struct MapProgressSlot {
    Ref<GameObject> YellowPlayedImage;
    Ref<GameObject> GreenPlayingImage;
};

class MapProgressHandler : public Behaviour {
public:
    Ref<Image> currentEnvImage;
    Ref<Image> nextEnvImage;
    std::vector<MapProgressSlot> mapProgressSlots;
    std::string greenSprite = "MapGreen";
    std::string snowSprite = "MapSnow";
    std::string desertSprite = "MapDesert";

    // The slot (1..levelsPerBlock) of a level number; 0 (with a warning) for a negative
    // remainder or a block without levels.
    static int MapToValue(int level, int levelsPerBlock);
    const std::string& SpriteOf(EnvironmentType environment) const;
    // Slot - 1 is playing, the ones before it played, the ones after to come.
    void SetupSlot(int slot);

protected:
    void Start() override;

private:
    Ref<LevelGeneratorManager> _levelGeneratorManager;
    EnvironmentType _selectedEnvironment = EnvironmentType::Green;
    int _currentLevel = 0;
};
