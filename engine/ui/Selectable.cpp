#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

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

void InputField::SetText(std::string value) {
    if (characterLimit > 0 && static_cast<int>(value.size()) > characterLimit)
        value.resize(static_cast<size_t>(characterLimit));
    if (value == _text) return;
    _text = std::move(value);
    onValueChanged.Invoke(_text);
}

void InputField::Submit(std::string value) {
    if (!IsInteractable()) return;
    SetText(std::move(value));
    onEndEdit.Invoke(_text);
}
