#pragma once
// The race HUD beyond the vehicle buttons, progress bar and power-up timers it shares with
// the reduced race scene: the level text, the environment map, the two power-up buttons
// (each a rewarded-ad button with its ad icon) and the shuffle's authored timing.

#include "content/race/RaceScene.h"

class GameplayPanelHandler;
class MapProgressHandler;
class Transform;
class UIManager;

namespace RaceHud {

inline constexpr int kShufflePasses = 8;
inline constexpr float kShufflePause = 0.1f;

struct Built {
    RaceScene::HudObjects objects;
    MapProgressHandler* map = nullptr;
};
Built Build(UIManager& ui, GameplayPanelHandler& hud, Transform* panel);

// One slot per level of an environment's block, centred between the two pictures.
void BuildMapSlots(MapProgressHandler& map, int levelsPerBlock);

}  // namespace RaceHud
