#pragma once
// The HUD's environment map: the picture of the environment being played and of the
// next one, and five slots for the levels of the block (played, playing, to come).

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

    // The slot (1..5) of a level number; 0 (with a warning) for a negative remainder.
    static int MapToValue(int level);
    // Slot - 1 is playing, the ones before it played, the ones after to come.
    void SetupSlot(int slot);

protected:
    void Start() override;

private:
    Ref<LevelGeneratorManager> _levelGeneratorManager;
    EnvironmentType _selectedEnvironment = EnvironmentType::Green;
    int _currentLevel = 0;
};
