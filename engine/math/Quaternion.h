#pragma once
// Rotations. Euler angles are degrees applied z, then x, then y; read back each in 0..360.

#include "engine/math/Vector3.h"

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Rotation whose +z looks along forward and whose +y is as close to up as it can be.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    static Quaternion Normalize(Quaternion q);

    Vector3 eulerAngles() const;
    float eulerAngleX() const;  // eulerAngles().x, without the other two turns
    Quaternion normalized() const { return Normalize(*this); }

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    // Equal when they describe the same rotation to within a millionth (the sign of q matters).
    bool operator==(const Quaternion& o) const { return Dot(*this, o) > 0.999999f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
};
