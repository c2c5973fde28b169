#pragma once
// Interactive UI elements: buttons, toggles and input fields. Tests (and the window's
// pointer) press them with Click().

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // Scales the tint colours; seconds a tint takes to change.
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour {
public:
    bool interactable = true;
    ColorBlock colors;
    // Interactable, active, enabled, and no enclosing canvas group forbids it.
    bool IsInteractable() const;
};

class Button : public Selectable {
public:
    // Listeners bound by the scene (arguments are bound into each listener).
    Event<> onClick;
    // Presses the button as a tap would; false when it cannot be pressed.
    bool Click();
};

class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    bool isOn() const { return _isOn; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value) { _isOn = value; }
    // A tap flips the value.
    bool Click();

private:
    bool _isOn = true;
};

class InputField : public Selectable {
public:
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    int characterLimit = 0;  // 0: none
    const std::string& text() const { return _text; }
    void SetText(std::string value);
    // Typing then leaving the field, as a player would.
    void Submit(std::string value);

private:
    std::string _text;
};
