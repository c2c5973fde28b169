#pragma once
// The screen-edge pointer: while its target is out of the camera's view, a UI arrow (the
// first child of this object) circles the screen centre at a fixed radius, turned towards
// the target. It hides while the target is on screen and during camera focus moves, and
// its use ends once the target is gone or hidden.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class RectTransform;
class Transform;

class ScreenArrowHandler : public Behaviour {
public:
    // [settings]
    uint8_t screenPointingRotAroundSmoothness = 15;  // per second, as a factor of the remaining way
    float radius = 200.0f;                           // of the circle, in canvas units

    // Aims the pointer at the target and puts it in use.
    void PointTowards(Transform* target);
    // true (while in use) grows the arrow to full size; false hides it at once and ends
    // its use.
    void SetEnableUIArrow(bool value);

    // [state, for the scene and the tests]
    bool showArrow() const { return _showArrow; }
    bool screenArrowIsVisible() const { return _screenArrowIsVisible; }
    RectTransform* arrow() const;
    float screenPointerAngle() const { return _screenPointerAngle; }

protected:
    void Awake() override;
    void Update() override;

private:
    void PointingStep();

    Ref<RectTransform> _screenPointingArrow;
    Ref<Transform> _currPointTowards;
    bool _showArrow = true;
    bool _screenArrowIsVisible = false;
    float _screenPointerAngle = 0.0f;
    Vector2 _screenPointerPos;
    Vector3 _screenCentre;
    Vector3 _screenPosition;
};
