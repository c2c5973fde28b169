#pragma once
// The swinging needle of the level-complete panel: it swings between -rotationRange and
// +rotationRange, and the zone under it multiplies the level's cash for the rewarded
// claim: the centre 5, the flanks 3, the outer zones 2. The offered sum follows the
// needle until the multiplier claim is pressed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class ArrowMultiplier : public Behaviour {
public:
    // Taken at creation.
    Ref<RectTransform> _rt;
    float rotationRange = 70.0f;
    // The angle changes by rotationSpeed x 10 degrees per second.
    float rotationSpeed = 100.0f;
    float _currentRotation = 0.0f;
    int _rotationDirection = 1;
    bool _canRotate = false;

    // The multiplier under the needle's current angle.
    int GetMultiplier() const;
    // The multiplier at an angle about z in degrees (taken into -180..180 first).
    static int MultiplierAt(float degrees);
    void RotateArrow();

protected:
    void Awake() override;
    void Update() override;
};
