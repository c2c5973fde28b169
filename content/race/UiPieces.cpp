/*
 * Builds basic UI elements on objects made by RaceParts::UiChild, adding the graphic or button
 * component and returning it for further setup. LabelledButton stacks the other two helpers: a
 * picture as the background, with the text as its child.
 */
#include "content/race/UiPieces.h"

#include "content/race/RaceParts.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace UiPieces {

namespace {
constexpr Color kTextColour{0.12f, 0.12f, 0.16f, 1.0f};
}  // namespace

Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 position, Vector2 size,
            float fontSize) {
    auto* label = RaceParts::UiChild(name, parent, position, size)->AddComponent<Text>();
    label->fontSize = fontSize;
    label->color = kTextColour;
    // The text lets pointer hits through, so a press on a button's label is left to the button's
    // own picture.
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, Vector2 position, Vector2 size,
               Color color) {
    auto* image = RaceParts::UiChild(name, parent, position, size)->AddComponent<Image>();
    image->sprite = sprite;
    image->color = color;
    return image;
}

Button* LabelledButton(const std::string& name, Transform* parent, const std::string& sprite, const std::string& label,
                       Vector2 position, Vector2 size, Color color) {
    Image* background = Picture(name, parent, sprite, position, size, color);
    auto* button = background->gameObject()->AddComponent<Button>();
    // A zero offset centres the text on the button and the font follows its height: a button 80
    // high gets size 32.
    if (!label.empty()) Label("Label", background->transform(), label, {}, size, size.y * 0.4f);
    return button;
}

GameObject* FullScreen(const std::string& name, Transform* parent) {
    return RaceParts::UiChild(name, parent, {}, Canvas::kReferenceResolution);
}

}  // namespace UiPieces
