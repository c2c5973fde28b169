#pragma once
// Small pieces the race scene's screens are made of: a label, a picture, a button with a
// label, a full-screen layer.

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class Button;
class GameObject;
class Image;
class Text;
class Transform;

namespace UiPieces {

Text* Label(const std::string& name, Transform* parent, const std::string& text, Vector2 position, Vector2 size,
            float fontSize = 48.0f);
// An image under parent showing a named picture.
Image* Picture(const std::string& name, Transform* parent, const std::string& sprite, Vector2 position, Vector2 size,
               Color color = Color::white());
// A button with a background picture and a centred label (no label when empty).
Button* LabelledButton(const std::string& name, Transform* parent, const std::string& sprite, const std::string& label,
                       Vector2 position, Vector2 size, Color color = Color::white());
// A layer that spans the whole reference area (no graphic of its own).
GameObject* FullScreen(const std::string& name, Transform* parent);

}  // namespace UiPieces
