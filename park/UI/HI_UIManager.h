#pragma once
// The park scene's HUD and wallet. The race reads only whether the park mode runs.

#include "engine/core/Component.h"
#include "foundation/ModeState.h"

class HI_UIManager : public Behaviour {
public:
    // The arcade-idle park is being played (cleared by the race controller at its start).
    static inline bool& isArcadeIdleGameplay = ModeState::isArcadeIdleGameplay;
    // The first 2 seconds of the park scene: the park builds itself without effects.
    static bool DisplayingSplashScreen;
};
