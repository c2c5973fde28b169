#pragma once
// Points on Bézier curves (t is not clamped).

#include "engine/math/Vector3.h"

class BazzierCurves {
public:
    // u² p0 + 2 u t p1 + t² p2, with u = 1 - t.
    static Vector3 CalculateQuadraticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
        float u = 1.0f - t;
        return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
    }
    // u³ p0 + 3 u² t p1 + 3 u t² p2 + t³ p3.
    static Vector3 CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
        float u = 1.0f - t;
        return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
    }
};
