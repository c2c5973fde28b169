#pragma once
// One entry of the vehicle-upgrade panel.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

struct UpgradeButton {
    Ref<GameObject> mainButton;     // the entry
    Ref<GameObject> buyButton;      // buys one level with cash
    Ref<GameObject> adWatchButton;  // buys one level for a rewarded ad
    Ref<Image> buttonIcon;          // the vehicle picture
    Ref<Image> mainButtonIcon;      // the frame
    Ref<Text> priceText;            // the price of the next level
    // The stars in order; each holds child 0 (hidden by the drawing) and child 1, its fill image.
    std::vector<Ref<Transform>> startImages;
};
