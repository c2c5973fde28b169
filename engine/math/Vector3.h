/*
 * Supplies the vector arithmetic and geometry that the matrix, quaternion and navigation code
 * build on. Operations work on copies and return new values, except for the compound assignments,
 * Normalize and SmoothDamp's velocity. Length-based helpers treat very short vectors separately so
 * that they do not divide by zero.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

// A point or direction in the left-handed world (+x right, +y up, +z forward).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Saves the square root; limits compared with it must be squared too.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Shorter than 1e-5 normalises to zero.
    Vector3 normalized() const {
        // The zero result is exact, so callers can detect a missing direction with sqrMagnitude()
        // == 0, as LookRotation does.
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    void Normalize() { *this = normalized(); }

    // An index other than 0 or 1 gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vector3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Compares components exactly, with no tolerance; a vector holding NaN does not equal itself.
    constexpr bool operator==(const Vector3&) const = default;

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Cross(up, forward) is right. Swapping the operands flips the result, and parallel or zero
    // inputs give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0..1 extrapolates: from 10 to 20, t = 1.5 gives 25.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // Returning target itself ends the motion exactly there: from 8 to 10 with a step of 3
        // gives 10, not 11. The zero test guards the division when maxDelta is negative.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float m = v.magnitude();
        // (3, 4, 0) has length 5, so a limit of 2.5 gives (1.5, 2, 0).
        return m > maxLength && m > 0.0f ? v / m * maxLength : v;
    }
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on
        // (2, 0, 0) gives 6 / 4 = 1.5 times it, or (3, 0, 0).
        return sq < 1e-12f ? Vector3{} : onNormal * (Dot(v, onNormal) / sq);
    }
    // A near-zero planeNormal projects to zero, which leaves v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // Needs a unit normal: (1, -1, 0) against up gives (1, 1, 0), while another length would scale
    // the correction.
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(dir, normal)); }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // The clamp stops rounding beyond 1 from turning acos into NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        // Positive when the turn runs about axis: forward to right about up is 90, right to
        // forward is -90. Exactly opposite vectors have a zero cross product and give 180.
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Each axis is damped on its own, so maxSpeed limits the components and not the overall
    // length.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                              float maxSpeed = Mathf::Infinity) {
        return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
                Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}
