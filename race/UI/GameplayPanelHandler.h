#pragma once
// The race HUD: the vehicle buttons, the progress markers and the power-up buttons.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "race/UI/SelectionButton.h"

class GameplayPanelHandler : public Behaviour {
public:
    // In the order of the level's vehicle list (three).
    std::vector<SelectionButton> selectionButtons;
    // Frames of the chosen button and of the others (picture names).
    std::string selectedIcon;
    std::string unSelectedIcon;
    Ref<RectTransform> playerCharacterIcon;
    // In the order of the computer racers.
    std::vector<Ref<RectTransform>> aiCharacterIcons;
    // The button to return to when a power-up ends.
    int beforeHoverBoardVehicleIndex = 0;

    // 0 to 2: the offered vehicles; 3 the hover board; 4 the sleigh.
    void UpdateVehicle(int ButtonNo);

    int prevButton() const { return _prevButton; }

    // [racer colours] what each colour puts on a racer's body and on its progress marker
    MaterialRef yellowMaterial;
    MaterialRef redMaterial;
    MaterialRef greenMaterial;
    MaterialRef blueMaterial;
    std::string yellowSprite;
    std::string redSprite;
    std::string greenSprite;
    std::string blueSprite;

private:
    void SetInteractable(bool value);
    int _prevButton = -1;
};
