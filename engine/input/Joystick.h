#pragma once
// The on-screen joystick: a UI object whose rectangle is the area a finger (or the mouse)
// may press. Where the press starts, the stick's background appears; dragging moves the
// handle up to the background's radius, and the axes are the handle's offset over that
// radius (each in -1..1, the pair at most 1 long). Releasing centres it. The arrow keys
// and WASD push it fully while no finger does. Children named "Background" and "Handle"
// are the two pictures (found at creation when not set).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

class RectTransform;

class Joystick : public Behaviour {
public:
    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    // The handle's reach as a share of the background's radius.
    float handleRange = 1.0f;
    // Offsets shorter than this (a share of the radius) read as centred.
    float deadZone = 0.0f;
    // The background shows only while pressed, where the press began.
    bool floating = true;

    float Horizontal() const { return _input.x; }
    float Vertical() const { return _input.y; }
    Vector2 Direction() const { return _input; }
    bool pressed() const { return _dragging; }

    // A finger that holds the stick at a direction (tests and autoplay), until Release.
    void Hold(Vector2 direction);
    void Release();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float Radius() const;
    void Show(Vector2 input);

    Vector2 _input;
    Vector2 _origin;  // canvas point where the press began
    bool _dragging = false;
    bool _held = false;
    Vector2 _heldInput;
};
