#pragma once
// The look of an unlock pad: its canvas size, turn and place, and its trigger volume.

#include "engine/math/Vector3.h"

struct UnlockerSize {
    float height = 0.0f;
    float width = 0.0f;
    float rotationY = 0.0f;  // degrees
    Vector3 position;        // local; only x and z are applied
    Vector3 colliderSize;
    Vector3 colliderCenter;
};
