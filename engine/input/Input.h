#pragma once
// Keyboard and pointer state as the frame sees it. The window feeds it at the input phase
// (phase 2); headless nothing is ever pressed. Keys are named by their character: lower-case
// letters, digits and ' ' for the space bar; the arrow keys, which type none, by the codes
// below.

#include "engine/math/Vector2.h"

class Input {
public:
    static constexpr char UpArrow = 17;
    static constexpr char DownArrow = 18;
    static constexpr char RightArrow = 19;
    static constexpr char LeftArrow = 20;

    // Held down now.
    static bool GetKey(char key);
    // Went down since the previous frame's input phase.
    static bool GetKeyDown(char key);
    // Button 0 is the left mouse button or a touch.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    // Pixels from the bottom-left corner of the screen.
    static Vector2 mousePosition();
};

namespace engine::detail {
// The window's side. BeginInputFrame forgets the presses of the previous frame; the events
// gathered since then follow it.
void BeginInputFrame();
void InputKeyEvent(char key, bool down);
void InputPointerEvent(Vector2 screenPosition, int button, bool down);
void InputPointerMoved(Vector2 screenPosition);
}  // namespace engine::detail
