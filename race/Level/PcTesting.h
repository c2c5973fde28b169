#pragma once
// Test keys while running inside the editor: A, S and D press the HUD's vehicle buttons
// 0 to 2, F and G take the hover board and the sleigh as if an ad had been watched. The
// editor's front end hands key presses to KeyDown; elsewhere the keys do nothing. A
// development tool: a shipped build has none.

#include <vector>

#ifndef VELKARO_RELEASE_BUILD

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameplayPanelHandler;
class UIManager;

class PcTesting : public Behaviour {
public:
    Ref<GameplayPanelHandler> gameplayPanelHandler;
    Ref<UIManager> uIManager;

    // A key pressed this frame (handled at the next update).
    void KeyDown(char key);
    // Stores the player's level number (no code calls it).
    void UpdateLevelPrefs(int level);

protected:
    void Update() override;

private:
    std::vector<char> _pressed;
};

#endif
