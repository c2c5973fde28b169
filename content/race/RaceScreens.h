#pragma once
// The race scene's screens around the menu and the HUD: the game's splash with its
// loading bar (and the backdrop behind it), and the debug panel (the A/B values, the
// developer's operations and the ads' test panel; in a shipped scene only its texts,
// switched off).

#include "content/race/RaceScene.h"

class Transform;
class UIManager;

namespace RaceScreens {

// The splash and its backdrop, on top of everything else of the canvas.
SplashScreenManager* BuildSplash(UIManager& ui, Transform* canvas);

struct DebugObjects {
    GameObject* panel = nullptr;
    Button* toggle = nullptr;
};
DebugObjects BuildDebugPanel(UIManager& ui, Transform* canvas, bool debugTools);

}  // namespace RaceScreens
