#pragma once
// Whether the character is pushing against a wall, and the wall's normal. Nothing in the
// game detects walls (the engine's character controller slides along them itself), so
// both stay unset.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class WallDetector : public Behaviour {
public:
    bool WallHitting() const { return wallHitting; }
    Vector3 WallNormal() const { return wallHitNormal; }

private:
    bool wallHitting = false;
    Vector3 wallHitNormal;
};
