#pragma once
// One of the upgrade panel's three variant choices.

#include "engine/core/Ref.h"

class Button;
class Image;
class Text;

struct MetaUpgradeButton {
    Ref<Image> variantIcon;
    Ref<Text> priceText;
    Ref<Button> variantButton;
};
