#pragma once
// Interactive UI elements: buttons, toggles and input fields. Tests (and the window's
// pointer) press them with Click().

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

class Graphic;
class Text;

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

// A one-line text field. What is typed shows in textComponent, which holds a zero-width
// space (U+200B) while the field is empty, as the usual text fields do; the placeholder
// shows only then. A tap focuses the field (EventSystem); typing goes to the focused field,
// and leaving it (Enter, or a tap elsewhere) ends the edit.
class InputField : public Selectable {
public:
    // What an empty field's text component holds.
    static constexpr std::string_view kEmptyText = "\xE2\x80\x8B";

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    // In characters (UTF-8 code points, never a part of one); 0: none.
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

    const std::string& text() const { return _text; }
    // Cut to the limit; raises onValueChanged when the text changes.
    void SetText(std::string value);
    // Typing then leaving the field, as a player would.
    void Submit(std::string value);

    bool isFocused() const;
    // The field typing goes to, or none.
    static InputField* Focused();
    // Focuses the field (a tap on it); nothing when it is not interactable.
    void ActivateInputField();
    // Leaves the field and ends the edit (onEndEdit) when it had the focus.
    void DeactivateInputField();
    // Typing into the focused field: text at the end, or the last character taken away.
    void AppendText(std::string_view utf8);
    void Backspace();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowText();
    std::string _text;
};
