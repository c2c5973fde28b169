/*
 * Builds a rewarded-ad button as a small object tree: a root with the picture, button and
 * decoration, and two children for the label and the ad icon. The root comes first because both
 * children are parented to it, and the decoration comes last because it is handed the finished
 * icon. The returned struct holds plain pointers into that tree, so they are good only while those
 * objects live.
 */
#include "content/monetization/AdButtonParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "monetization/AdsManagement/RewardedAdButton.h"

using VantrelMonetization::AdsManagement::RewardedAdButton;

namespace AdButtonParts {

namespace {
RectTransform* Place(GameObject* go, Vector2 position, Vector2 size) {
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}
}  // namespace

RewardedButton BuildRewardedAdButton(Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                                     const std::string& label) {
    RewardedButton b;
    GameObject* go = GameObject::CreateUI(name, parent);
    Place(go, position, size);
    auto* picture = go->AddComponent<Image>();
    picture->sprite = "RewardedButton";
    picture->color = Color{0.3f, 0.75f, 0.35f, 1.0f};
    b.button = go->AddComponent<Button>();
    b.button->colors.normalColor = picture->color;

    GameObject* text = GameObject::CreateUI("Label", go->transform());
    // Leaves room for the icon: on a 400 wide button the label is 280 wide and centred at 30, so
    // it spans -110 to 170.
    Place(text, {30, 0}, {size.x - 120, size.y});
    b.label = text->AddComponent<Text>();
    b.label->richText = false;
    b.label->SetText(label);

    const float iconSide = size.y * 0.6f;
    GameObject* icon = GameObject::CreateUI("AdIcon", go->transform());
    // Keeps the icon's left edge 16 inside the button's: at size 400 x 100 the icon is 60 wide and
    // centred at -200 + 30 + 16 = -154.
    Place(icon, {-size.x * 0.5f + iconSide * 0.5f + 16.0f, 0}, {iconSide, iconSide});
    b.icon = icon->AddComponent<Image>();
    b.icon->sprite = "ad_icon";
    b.icon->raycastTarget = false;

    b.decoration = go->AddComponent<RewardedAdButton>();
    b.decoration->adIconImage = b.icon;
    b.decoration->loadingIconColor = Color{1.0f, 1.0f, 1.0f, 0.85f};
    b.decoration->recheckingTime = 3.0f;
    return b;
}

}  // namespace AdButtonParts
