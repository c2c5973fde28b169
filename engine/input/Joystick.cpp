/*
 * Turns a held direction, a pointer drag or the arrow and WASD keys into one two-axis value per
 * frame. Update picks the first source that applies, in that order, cuts small values to zero and
 * hands the result to Show, which stores it for the accessors and moves the handle. Awake looks up
 * the pictures, but each is checked before use, so a stick without them still gives values.
 */
#include "engine/input/Joystick.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {
// Only vectors longer than 1 are divided, so a zero vector passes through untouched. Right plus
// up, (1, 1), becomes about (0.71, 0.71).
Vector2 ClampToUnit(Vector2 v) {
    const float m = v.magnitude();
    return m > 1.0f ? v / m : v;
}

// Arrow keys and WASD: each axis fully one way, a diagonal as long as a straight push.
Vector2 Keys() {
    auto held = [](char a, char b) { return Input::GetKey(a) || Input::GetKey(b); };
    Vector2 v{(held(Input::RightArrow, 'd') ? 1.0f : 0.0f) - (held(Input::LeftArrow, 'a') ? 1.0f : 0.0f),
              (held(Input::UpArrow, 'w') ? 1.0f : 0.0f) - (held(Input::DownArrow, 's') ? 1.0f : 0.0f)};
    return ClampToUnit(v);
}
}  // namespace

void Joystick::Awake() {
    if (!background)
        if (Transform* t = transform()->Find("Background")) background = dynamic_cast<RectTransform*>(t);
    if (!handle && background)
        if (Transform* t = background->Find("Handle")) handle = dynamic_cast<RectTransform*>(t);
    // The handle may also sit beside the background instead of inside it.
    if (!handle)
        if (Transform* t = transform()->Find("Handle")) handle = dynamic_cast<RectTransform*>(t);
    if (floating && background) background->gameObject()->SetActive(false);
}

float Joystick::Radius() const {
    if (!background) return 100.0f;
    const Vector2 size = background->size();
    // Half the shorter side: 200 by 120 gives 60. The floor of 1 keeps Update from dividing by
    // zero.
    return std::max(std::min(size.x, size.y) * 0.5f, 1.0f);
}

void Joystick::Hold(Vector2 direction) {
    _held = true;
    _heldInput = ClampToUnit(direction);
}

void Joystick::Release() {
    _held = false;
    _heldInput = {};
}

// A direction set by Hold is kept here and applies again at the next Update.
void Joystick::OnDisable() {
    _dragging = false;
    _input = {};
}

void Joystick::Update() {
    auto* area = dynamic_cast<RectTransform*>(transform());
    const Vector2 pointer = EventSystem::ScreenToCanvas(Input::mousePosition());
    if (Input::GetMouseButtonDown(0) && area && area->Contains(pointer)) {
        _dragging = true;
        _origin = pointer;
        if (background) {
            background->gameObject()->SetActive(true);
            if (floating) background->SetPosition({pointer.x, pointer.y, 0.0f});
        }
    }
    if (_dragging && !Input::GetMouseButton(0)) {
        _dragging = false;
        if (floating && background) background->gameObject()->SetActive(false);
    }

    Vector2 input;
    if (_held) {
        input = _heldInput;
    } else if (_dragging) {
        // A fixed stick measures from its picture, a floating one from the press point. With
        // radius 60, a pointer 30 to the right gives 0.5.
        const Vector2 centre =
            background && !floating ? Vector2{background->position().x, background->position().y} : _origin;
        input = ClampToUnit((pointer - centre) / Radius());
    } else {
        input = Keys();
    }
    if (input.magnitude() < deadZone) input = {};
    Show(input);
}

void Joystick::Show(Vector2 input) {
    _input = input;
    if (handle) handle->SetAnchoredPosition(input * (Radius() * handleRange));
}
