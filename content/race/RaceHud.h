#pragma once
// The race HUD both race builders share: the three vehicle buttons with their tutorial
// hands, the progress bar with the racers' icons, and the two power-up timers.

#include <string>

#include "engine/math/Vector2.h"

class GameObject;
class GameplayPanelHandler;
class Transform;
class UIManager;

namespace RaceHud {

// A UI object under parent, sized and placed by its anchored position.
GameObject* UiChild(const std::string& name, Transform* parent, Vector2 position, Vector2 size);

// Builds the vehicle buttons, the progress bar and the power-up timers under panel and
// hands them to the HUD and the UI manager.
void BuildVehicleHud(UIManager& ui, GameplayPanelHandler& hud, Transform* panel);

}  // namespace RaceHud
