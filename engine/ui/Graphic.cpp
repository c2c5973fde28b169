/*
 * Holds the state of images and texts and works out where text sits. SetText strips the tags into
 * visible text and link spans, Layout breaks that text into cached lines, and LinkAt finds a
 * point's character in those lines and then its span. Lines and spans both count bytes of the
 * visible text, so they compare directly. The glyph measure is shared by all texts and is part of
 * the cache key, so replacing it causes a new layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Image::SetFillAmount(float v) {
    _fillAmount = Mathf::Clamp01(v);
}

namespace {
Text::GlyphMeasure g_measure = nullptr;

// A UTF-8 continuation byte belongs to the character before it.
bool Continues(char c) {
    // Such bytes have 10 as their top two bits: of the two bytes of "é", C3 A9, only A9 matches.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

float HeadlessMeasure(std::string_view text, float fontSize) {
    int characters = 0;
    for (char c : text)
        if (!Continues(c)) ++characters;
    return static_cast<float>(characters) * fontSize * 0.5f;
}
}  // namespace

void Text::SetGlyphMeasure(GlyphMeasure measure) {
    g_measure = measure;
}

float Text::Measure(std::string_view text, float fontSize) {
    return g_measure ? g_measure(text, fontSize) : HeadlessMeasure(text, fontSize);
}

void Text::SetText(std::string value) {
    _text = std::move(value);
    // The layout key holds this version instead of the text, so without the bump a new text would
    // keep the old lines.
    ++_textVersion;
    Parse();
}

// Reads richText only here, so changing that flag shows at the next SetText. A link around "here"
// in "Go here" gets firstCharacter 3 and characterCount 4.
void Text::Parse() {
    _visible.clear();
    _links.clear();
    if (!richText) {
        _visible = _text;
        return;
    }
    Link* open = nullptr;
    for (size_t i = 0; i < _text.size();) {
        if (_text[i] == '<') {
            size_t close = _text.find('>', i);
            // A '<' with no '>' after it is ordinary text and stays visible.
            if (close != std::string::npos) {
                std::string tag = _text.substr(i + 1, close - i - 1);
                if (tag.rfind("link=", 0) == 0) {
                    std::string id = tag.substr(5);
                    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'')) id = id.substr(1, id.size() - 2);
                    _links.push_back({id, {}, static_cast<int>(_visible.size()), 0});
                    // push_back may move the earlier links, so the pointer is taken afresh. A link
                    // opened inside another ends the outer one.
                    open = &_links.back();
                } else if (tag == "/link") {
                    open = nullptr;
                }
                // Every other tag (colour, bold, size) only styles; it is not shown.
                i = close + 1;
                continue;
            }
        }
        _visible += _text[i];
        if (open) {
            open->label += _text[i];
            open->characterCount++;
        }
        ++i;
    }
}

const std::vector<Text::Line>& Text::Layout() const {
    RectTransform* rt = rectTransform();
    if (!rt) {
        _lines.clear();
        // The default key has version 0 while _textVersion starts at 1, so a rectangle gained
        // later always gets a fresh layout.
        _layoutKey = {};
        return _lines;
    }
    const Rect r = rt->rect();
    const LayoutKey key{r.width, r.height, fontSize, alignment, wordWrap, g_measure, _textVersion};
    if (key == _layoutKey) return _lines;
    _layoutKey = key;
    _lines.clear();

    const std::string_view visible = _visible;
    auto addLine = [&](size_t first, size_t end) {
        Line line;
        line.first = static_cast<int>(first);
        line.count = static_cast<int>(end - first);
        line.width = Measure(visible.substr(first, end - first), fontSize);
        _lines.push_back(line);
    };
    size_t start = 0;
    // The <= gives empty text one empty line, and a final line break an empty line after it.
    while (start <= visible.size()) {
        size_t end = visible.find('\n', start);
        if (end == std::string_view::npos) end = visible.size();
        size_t lineStart = start;
        if (wordWrap) {
            // Greedy: as many words as fit; a word wider than the rectangle stands alone.
            size_t fitEnd = std::string_view::npos;
            size_t i = lineStart;
            while (true) {
                size_t wordEnd = visible.find(' ', i);
                if (wordEnd == std::string_view::npos || wordEnd > end) wordEnd = end;
                // Without a fitted word the next is taken unmeasured, so each line makes progress.
                // "aa bb cc" at 18 units a character in a width of 100: "aa bb" is 90 and fits,
                // the whole is 144, so "cc" starts a new line.
                if (fitEnd != std::string_view::npos &&
                    Measure(visible.substr(lineStart, wordEnd - lineStart), fontSize) > r.width) {
                    addLine(lineStart, fitEnd);
                    // Skips the space at the break, which belongs to neither line.
                    lineStart = fitEnd + 1;
                    fitEnd = std::string_view::npos;
                    i = lineStart;
                    continue;
                }
                fitEnd = wordEnd;
                if (wordEnd >= end) break;
                i = wordEnd + 1;
            }
        }
        addLine(lineStart, end);
        if (end == visible.size()) break;
        start = end + 1;
    }

    // Two lines of size 36 around a centre at y 0 have their tops at 36 and 0.
    const float blockHeight = fontSize * static_cast<float>(_lines.size());
    float top = r.center().y + blockHeight * 0.5f;
    for (Line& line : _lines) {
        const float x = alignment == Alignment::Left    ? r.xMin()
                        : alignment == Alignment::Right ? r.xMax() - line.width
                                                        : r.center().x - line.width * 0.5f;
        line.topLeft = {x, top};
        top -= fontSize;
    }
    return _lines;
}

const Text::Link* Text::LinkAt(Vector2 localPoint) const {
    if (_links.empty()) return nullptr;
    for (const Line& line : Layout()) {
        // On an edge shared by two lines the upper one wins, as it is tested first.
        if (localPoint.y > line.topLeft.y || localPoint.y < line.topLeft.y - fontSize) continue;
        if (localPoint.x < line.topLeft.x || localPoint.x > line.topLeft.x + line.width) return nullptr;
        // The character whose advance covers the point.
        const std::string_view visible = _visible;
        const size_t end = static_cast<size_t>(line.first + line.count);
        size_t at = static_cast<size_t>(line.first);
        while (at < end) {
            size_t next = at + 1;
            while (next < end && Continues(visible[next]))
                ++next;
            // Measures from the line start, as Layout does for the whole line, so the edges agree
            // with line.width. With 18 units a character, a point 40 into the line stops at the
            // third, whose right edge is 54.
            const float right = line.topLeft.x + Measure(visible.substr(line.first, next - line.first), fontSize);
            if (localPoint.x <= right) break;
            at = next;
        }
        if (at >= end) return nullptr;
        const int index = static_cast<int>(at);
        for (const Link& l : _links)
            if (index >= l.firstCharacter && index < l.firstCharacter + l.characterCount) return &l;
        return nullptr;
    }
    return nullptr;
}

const Text::Link* Text::LinkAtScreenPoint(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return nullptr;
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    const Vector2 canvas = EventSystem::ScreenToCanvas(screenPoint);
    const float w = corners[2].x - corners[0].x;
    const float h = corners[2].y - corners[0].y;
    if (w == 0.0f || h == 0.0f) return nullptr;
    const Rect r = rt->rect();
    // Carries the point over as a fraction of the unrotated rectangle: canvas x 150 between
    // corners 100 and 300 is 0.25, which in a local range of -50 to 50 is -25.
    return LinkAt(
        {r.xMin() + (canvas.x - corners[0].x) / w * r.width, r.yMin() + (canvas.y - corners[0].y) / h * r.height});
}
