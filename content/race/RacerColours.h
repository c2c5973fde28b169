#pragma once
// The racers' four colours: one shared material and one marker picture per colour, the
// HUD's colour table, and each racer's progress marker in its colour. The player starts in
// yellow, the computer racers in red, green and blue.

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "race/Player/MaterialType.h"

class GameplayPanelHandler;
class VehicleController;

namespace RacerColours {

// The colour's material, the same object for every racer and the HUD, so a swap hands the
// very material over.
MaterialRef Material(MaterialType type);
// The marker picture of a colour ("#RRGGBB").
std::string Sprite(MaterialType type);
// The colour each racer starts in: the player first, then the computer racers.
MaterialType StartColour(int racerIndex);

// The HUD's materials and pictures of the four colours, and each racer's marker in its colour.
void DressHud(GameplayPanelHandler& hud, const VehicleController& player,
              const std::vector<VehicleController*>& computers);

}  // namespace RacerColours
