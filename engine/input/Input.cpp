/*
 * Keeps key, button and pointer state that the event functions write and the Input queries read.
 * Held state lasts until a release; press flags last until BeginInputFrame, which therefore has to
 * run before the frame's events are fed in.
 */
#include "engine/input/Input.h"

#include <bitset>

#include "engine/core/StaticReset.h"

namespace {
constexpr int kButtons = 3;
struct InputState {
    std::bitset<256> held;
    std::bitset<256> down;
    std::bitset<kButtons> buttonsHeld;
    std::bitset<kButtons> buttonsDown;
    Vector2 pointer;
};
InputState& S() {
    static InputState state;
    return state;
}
StaticReset resetInput([] { S() = {}; });

// A plain char may be negative; going through unsigned char keeps the index within 0 to 255, the
// size of the key sets.
size_t Slot(char key) {
    return static_cast<unsigned char>(key);
}
bool ValidButton(int button) {
    return button >= 0 && button < kButtons;
}
}  // namespace

bool Input::GetKey(char key) {
    return S().held[Slot(key)];
}
bool Input::GetKeyDown(char key) {
    return S().down[Slot(key)];
}
bool Input::GetMouseButton(int button) {
    return ValidButton(button) && S().buttonsHeld[button];
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && S().buttonsDown[button];
}
Vector2 Input::mousePosition() {
    return S().pointer;
}

namespace engine::detail {
void BeginInputFrame() {
    S().down.reset();
    S().buttonsDown.reset();
}

// The held test must precede the update below. A press and release within one frame still leaves
// the press flag set.
void InputKeyEvent(char key, bool down) {
    // A key repeat of the system arrives as another press; it does not count as a new one.
    if (down && !S().held[Slot(key)]) S().down[Slot(key)] = true;
    S().held[Slot(key)] = down;
}

void InputPointerEvent(Vector2 screenPosition, int button, bool down) {
    S().pointer = screenPosition;
    if (!ValidButton(button)) return;
    if (down && !S().buttonsHeld[button]) S().buttonsDown[button] = true;
    S().buttonsHeld[button] = down;
}

void InputPointerMoved(Vector2 screenPosition) {
    S().pointer = screenPosition;
}
}  // namespace engine::detail
