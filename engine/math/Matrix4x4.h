#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// Column-major 4x4 matrix: m[col][row]. Points are columns, transformed as M * p.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s);
    // Left-handed perspective projection looking along +z, depth mapped to -1..1.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);

    float Get(int row, int col) const { return m[col][row]; }
    void Set(int row, int col, float v) { m[col][row] = v; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;     // with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;  // affine only
    Vector3 MultiplyVector(Vector3 v) const;
    // Fourth component of M * (p, 1), before any divide.
    float MultiplyPointW(Vector3 p) const;
    Matrix4x4 inverse() const;
};
