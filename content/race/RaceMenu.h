#pragma once
// The race scene's menu, shown before a level: the level text, the play button, the park
// button with the prompt that introduces it, the version line, and the settings button;
// with the panels the menu opens: the settings (the three switches, the
// name field, the feedback link), the review prompt and the no-internet notice.

#include "content/race/RaceScene.h"

class Transform;
class UIManager;

namespace RaceMenu {

// Builds the menu layer and its panels under the canvas and hands them to the controller.
// The sound, music and haptics switches, the stars and the buttons are bound here.
RaceScene::MenuObjects Build(UIManager& ui, Transform* canvas);

}  // namespace RaceMenu
