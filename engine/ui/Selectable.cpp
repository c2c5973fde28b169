#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

bool Selectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Transform* t = transform(); t; t = t->parent())
        if (auto* group = t->gameObject()->GetComponent<CanvasGroup>();
            group && group->enabled() && !group->interactable)
            return false;
    return true;
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

void Toggle::SetIsOn(bool value) {
    if (_isOn == value) return;
    _isOn = value;
    onValueChanged.Invoke(value);
}

bool Toggle::Click() {
    if (!IsInteractable()) return false;
    SetIsOn(!_isOn);
    return true;
}

namespace {
// The byte length of the UTF-8 character at s[i]; a byte that starts no valid character
// counts as a character of its own.
size_t CharacterLength(std::string_view s, size_t i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + n > s.size()) return 1;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// The byte length of the first `count` characters.
size_t PrefixOfCharacters(std::string_view s, size_t count) {
    size_t end = 0;
    for (size_t n = 0; end < s.size() && n < count; ++n)
        end += CharacterLength(s, end);
    return end;
}

// The field that has the focus; one at a time.
Ref<InputField> g_focused;
StaticReset resetFocus([] { g_focused = nullptr; });
}  // namespace

void InputField::Awake() {
    ShowText();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::ShowText() {
    if (Text* shown = textComponent.Get()) {
        // A field shows what is typed as typed.
        shown->richText = false;
        shown->SetText(_text.empty() ? std::string(kEmptyText) : _text);
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(_text.empty());
}

void InputField::SetText(std::string value) {
    if (characterLimit > 0) value.resize(PrefixOfCharacters(value, static_cast<size_t>(characterLimit)));
    if (value == _text) return;
    _text = std::move(value);
    ShowText();
    onValueChanged.Invoke(_text);
}

void InputField::Submit(std::string value) {
    if (!IsInteractable()) return;
    SetText(std::move(value));
    onEndEdit.Invoke(_text);
}

bool InputField::isFocused() const {
    return g_focused.Get() == this;
}

void InputField::ActivateInputField() {
    if (!IsInteractable() || isFocused()) return;
    if (InputField* other = g_focused.Get()) other->DeactivateInputField();
    g_focused = this;
}

void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    g_focused = nullptr;
    onEndEdit.Invoke(_text);
}

void InputField::AppendText(std::string_view utf8) {
    if (!isFocused()) return;
    std::string typed;
    for (char c : utf8)
        // Control characters (a pasted line break, a tab) have no place in a one-line field.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;
    SetText(_text + typed);
}

void InputField::Backspace() {
    if (!isFocused() || _text.empty()) return;
    size_t last = 0;
    for (size_t i = 0; i < _text.size(); i += CharacterLength(_text, i))
        last = i;
    SetText(_text.substr(0, last));
}

InputField* InputField::Focused() {
    return g_focused.Get();
}
