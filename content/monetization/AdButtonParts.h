#pragma once
// A rewarded-ad button as the race's panels and HUD hold it: the button's picture and
// label, the "ad" icon in its corner, and the decoration that turns the icon while no
// rewarded ad is ready. The scene binds the button's press to what the ad grants.

#include <string>

#include "engine/math/Vector2.h"

class Button;
class Image;
class Text;
class Transform;

namespace VantrelMonetization::AdsManagement {
class RewardedAdButton;
}

namespace AdButtonParts {

struct RewardedButton {
    Button* button = nullptr;
    Image* icon = nullptr;
    Text* label = nullptr;
    VantrelMonetization::AdsManagement::RewardedAdButton* decoration = nullptr;
};

RewardedButton BuildRewardedAdButton(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                                     const std::string& label);

}  // namespace AdButtonParts
