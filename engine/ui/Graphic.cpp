#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Image::SetFillAmount(float v) {
    _fillAmount = Mathf::Clamp01(v);
}

void Text::SetText(std::string value) {
    _text = std::move(value);
    Parse();
}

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
            if (close != std::string::npos) {
                std::string tag = _text.substr(i + 1, close - i - 1);
                if (tag.rfind("link=", 0) == 0) {
                    std::string id = tag.substr(5);
                    if (id.size() >= 2 && (id.front() == '"' || id.front() == '\'')) id = id.substr(1, id.size() - 2);
                    _links.push_back({id, {}, static_cast<int>(_visible.size()), 0});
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

const Text::Link* Text::LinkAt(Vector2 localPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt || _visible.empty()) return nullptr;
    Rect r = rt->rect();
    if (localPoint.y < r.yMin() || localPoint.y > r.yMax()) return nullptr;
    float charWidth = r.width / static_cast<float>(_visible.size());
    if (charWidth <= 0.0f) return nullptr;
    int index = static_cast<int>((localPoint.x - r.xMin()) / charWidth);
    for (const Link& l : _links)
        if (index >= l.firstCharacter && index < l.firstCharacter + l.characterCount) return &l;
    return nullptr;
}
