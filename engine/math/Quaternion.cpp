/*
 * Creates rotations from angles, axes and directions, blends them, and reads angles back. Most
 * results pass through Normalize, which turns a near-zero quaternion into the identity. A
 * quaternion and its negation are the same rotation, so Angle and the blends look at the sign of
 * the dot product. RotateTowards builds on Angle and SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <cmath>

namespace {
// fmod keeps the sign of its input, so -30 becomes 330 after adding a turn. A tiny negative value
// can round up to exactly 360, which the last check brings back to 0.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) return identity();
    // Half the angle, because turning a vector applies the quaternion twice. 90 degrees about y
    // gives (0, 0.7071, 0, 0.7071).
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // z first, then x, then y: q = qy * qx * qz.
    return AngleAxis(yDeg, Vector3::up()) * AngleAxis(xDeg, Vector3::right()) * AngleAxis(zDeg, Vector3::forward());
}

// Expects a unit quaternion and does not normalise. For 90 degrees about y and v = (0, 0, 1), t is
// (1.414, 0, 0) and the sum is (1, 0, 0): forward turns to right.
Vector3 Quaternion::operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    Vector3 q{x, y, z};
    Vector3 t = Vector3::Cross(q, v) * 2.0f;
    return v + t * w + Vector3::Cross(q, t);
}

Quaternion Quaternion::Normalize(Quaternion q) {
    float m = std::sqrt(Dot(q, q));
    if (m < 1e-12f) return identity();
    return {q.x / m, q.y / m, q.z / m, q.w / m};
}

namespace {
// The sine of the turn about x of R = Ry * Rx * Rz, from the normalised rotation: minus
// the matrix entry m12.
float SinOfX(const Quaternion& q) {
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    // Rounding can push the entry just past 1, where asin would give NaN.
    return Mathf::Clamp(-m12, -1.0f, 1.0f);
}
}  // namespace

float Quaternion::eulerAngleX() const {
    return WrapDegrees(std::asin(SinOfX(Normalize(*this))) * Mathf::Rad2Deg);
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = Normalize(*this);
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float sx = SinOfX(q);
    float ex = std::asin(sx);
    float ey, ez;
    // Within about 0.8 degrees of straight up or down, the entries for y and z both shrink towards
    // 0 and their atan2 becomes noise. Euler(90, 50, 20) therefore reads back as (90, 30, 0), the
    // same rotation.
    if (std::fabs(sx) < 0.9999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: put the whole turn into y.
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg), WrapDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    // The cross product also vanishes for a zero up, which then takes the fallback below.
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-10f) {
        // Up is parallel to forward: keep world right as right where it is perpendicular.
        Vector3 guess = std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward();
        r = guess - f * Vector3::Dot(guess, f);
    }
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch gets one component from the diagonal as 0.25 * s and divides the others by s.
    // The choice keeps s at about 2 or more. Looking along (0, 0, -1) has trace -1 and takes the y
    // branch: s = 4, y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Normalize(q);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    float d = Vector3::Dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite directions the cross product and 1 + d both vanish, so any axis perpendicular
    // to a serves. Right fails when a lies along x, hence the second try with up.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The parts are sin and 1 + cos of the angle, which normalise to the sine and cosine of half
    // of it. Right to up gives (0, 0, 1, 1), a 90 degree turn about z.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::fabs(Dot(Normalize(a), Normalize(b)));
    // Returns an exact 0 below about 0.16 degrees; RotateTowards tests for it before dividing.
    if (d > 0.999999f) return 0.0f;
    return std::acos(Mathf::Min(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    float cosom = Dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter way round.
    if (cosom < 0.0f) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    float s0, s1;
    // Closer than this, sinom nears 0 and the division loses precision, so plain linear weights
    // are used.
    if (cosom < 0.9995f) {
        float omega = std::acos(cosom);
        float sinom = std::sin(omega);
        s0 = std::sin((1.0f - t) * omega) / sinom;
        s1 = std::sin(t * omega) / sinom;
    } else {
        s0 = 1.0f - t;
        s1 = t;
    }
    return Normalize({a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1});
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Cheaper than Slerp, but the turn does not run at an even rate over t.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Normalize({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The cap at 1 prevents overshoot: 90 degrees apart with a step of 30 gives t = 1/3.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}
