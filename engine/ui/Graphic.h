#pragma once
// Drawn UI elements: images and texts. Headless, they keep their state for tests; the
// window draws them.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
};

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // Sprites are named art; the window draws a named sprite as a coloured quad.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool preserveAspect = false;

    float fillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float v);

private:
    float _fillAmount = 1.0f;
};

// A text element. Rich text may carry link spans, <link="id">label</link>; the link
// under a point is found by LinkAt.
class Text : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    float fontSize = 36.0f;
    bool richText = true;
    Alignment alignment = Alignment::Center;

    const std::string& text() const { return _text; }
    void SetText(std::string value);

    struct Link {
        std::string id;
        std::string label;
        int firstCharacter = 0;  // in the visible text
        int characterCount = 0;
    };
    // The visible text (tags removed when richText) and its links.
    const std::string& visibleText() const { return _visible; }
    const std::vector<Link>& links() const { return _links; }
    // The link covering a point in the element's local space (laid out as one line of
    // equal-width characters), or nullptr.
    const Link* LinkAt(Vector2 localPoint) const;

private:
    void Parse();
    std::string _text;
    std::string _visible;
    std::vector<Link> _links;
};
