#pragma once
// Where the screen-space UI sits on the screen and what a tap on it presses. The reference
// area (1080 x 1920) is centred on the screen and scaled by Canvas::scaleFactor. A tap goes
// to the topmost raycast-target graphic under it (in drawing order) and presses the button
// or toggle (or clicks the click handler) on that object or its nearest ancestor; a graphic
// on top blocks those below. A tap on an input field focuses it; any other tap ends the
// edit of the focused one first. Typing goes to the focused field.

#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

class Graphic;

// A pointer event, in screen pixels from the bottom-left corner.
struct PointerEventData {
    Vector2 position;
};

// A behaviour that takes taps itself (a text with links, say). A tap on its object, or on a
// child without a button of its own, reaches it as a click.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

class EventSystem {
public:
    // Screen pixels (from the bottom-left corner) to canvas units and back.
    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);

    // Presses what lies under a screen point; false when nothing was pressed or clicked.
    static bool Tap(Vector2 screenPoint);

    // The window's typing: characters (UTF-8) go to the focused input field; backspace
    // ('\b') takes its last character, Enter ('\r') ends the edit. False (nothing done) when
    // no field has the focus.
    static bool TypeText(std::string_view utf8);
    static bool EditKey(char key);
    // An input field has the focus: keys are the player's typing, not the game's.
    static bool Typing();

    // The visible graphics of the screen-space canvases in drawing order: canvases by
    // sorting order (then hierarchy order), each tree in hierarchy pre-order.
    static std::vector<Graphic*> GraphicsInDrawOrder();
    // The product of the enclosing canvas groups' alpha.
    static float GroupAlpha(const Graphic& graphic);
};
