#pragma once
// One vehicle button of the race HUD.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"

struct SelectionButton {
    Ref<GameObject> mainButton;
    Ref<Image> buttonIcon;      // the vehicle picture
    Ref<Image> mainButtonIcon;  // the frame, selected or not
    Ref<GameObject> tutorialHand;
};
