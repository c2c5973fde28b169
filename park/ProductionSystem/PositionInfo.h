#pragma once
// A placement relative to a parent: a storage's slot, a maker's starting placement.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

class Transform;

struct PositionInfo {
    Vector3 localPosition;
    Vector3 localScale = Vector3::one();
    Quaternion localRotation = Quaternion::identity();

    void ApplyPropertiesOn(Transform* t) const;
};
