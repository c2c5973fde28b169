#pragma once
// Drawn UI elements: images and texts. Headless, they keep their state for tests; the
// window draws them.

#include <cstdint>
#include <string>
#include <string_view>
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
//
// Layout, shared by the window's drawing and the link lookup: the visible text breaks into
// lines at line breaks (and, with wordWrap, at spaces where a line would be wider than the
// rectangle); each line is fontSize tall, the block is centred vertically and each line is
// placed by the alignment. Widths come from the glyph measure: the window's font, or
// headless half the font size for every character.
class Text : public Graphic {
public:
    enum class Alignment { Left, Center, Right };

    float fontSize = 36.0f;
    bool richText = true;
    bool wordWrap = false;
    Alignment alignment = Alignment::Center;

    const std::string& text() const { return _text; }
    void SetText(std::string value);

    struct Link {
        std::string id;
        std::string label;
        int firstCharacter = 0;  // byte offset in the visible text
        int characterCount = 0;  // bytes
    };
    // The visible text (tags removed when richText) and its links.
    const std::string& visibleText() const { return _visible; }
    const std::vector<Link>& links() const { return _links; }

    struct Line {
        int first = 0;    // byte offset in the visible text
        int count = 0;    // bytes, without the break
        Vector2 topLeft;  // in the element's local space
        float width = 0.0f;
    };
    // The visible text laid out in the element's rectangle (empty without one).
    const std::vector<Line>& Layout() const;
    // The link covering a point in the element's local space, or nullptr.
    const Link* LinkAt(Vector2 localPoint) const;
    // The link under a screen point (pixels from the bottom-left corner), or nullptr.
    const Link* LinkAtScreenPoint(Vector2 screenPoint) const;

    // The width of a run of UTF-8 text at a font size, in canvas units.
    using GlyphMeasure = float (*)(std::string_view text, float fontSize);
    static void SetGlyphMeasure(GlyphMeasure measure);  // null: the headless measure
    static float Measure(std::string_view text, float fontSize);

private:
    void Parse();
    std::string _text;
    std::string _visible;
    std::vector<Link> _links;

    struct LayoutKey {
        float width = -1.0f, height = -1.0f, fontSize = 0.0f;
        Alignment alignment = Alignment::Center;
        bool wordWrap = false;
        GlyphMeasure measure = nullptr;
        uint64_t textVersion = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    uint64_t _textVersion = 1;
    mutable LayoutKey _layoutKey;
    mutable std::vector<Line> _lines;
};
