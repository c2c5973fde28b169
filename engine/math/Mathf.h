/*
 * Stateless helpers for clamping, rounding, interpolation, angles and smoothing. The larger ones
 * build on the smaller: the angle functions rest on DeltaAngle, which wraps through Repeat, while
 * Lerp, InverseLerp and SmoothStep limit their factor with Clamp01. Sin, Cos and Tan take radians,
 * but the functions with Angle in their name work in degrees. SmoothDamp is the one that needs
 * memory between calls, and it keeps that in the caller's velocity.
 */
#pragma once
// Scalar helpers with the engine's conventions (degrees at the API, float seconds).

#include <algorithm>
#include <cmath>
#include <limits>

namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
// The smallest positive float, not the rounding step near 1: adding it to 1 changes nothing.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

inline float Abs(float v) {
    return std::fabs(v);
}
inline int Abs(int v) {
    return v < 0 ? -v : v;
}
inline float Min(float a, float b) {
    return a < b ? a : b;
}
inline float Max(float a, float b) {
    return a > b ? a : b;
}
inline int Min(int a, int b) {
    return a < b ? a : b;
}
inline int Max(int a, int b) {
    return a > b ? a : b;
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}
inline float Sqrt(float v) {
    return std::sqrt(v);
}
inline float Pow(float b, float e) {
    return std::pow(b, e);
}
inline float Sin(float r) {
    return std::sin(r);
}
inline float Cos(float r) {
    return std::cos(r);
}
inline float Tan(float r) {
    return std::tan(r);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Floor(float v) {
    return std::floor(v);
}
inline float Ceil(float v) {
    return std::ceil(v);
}
// Rounds half to even, as the game's original runtime did.
inline float Round(float v) {
    return std::nearbyint(v);
}
// Halves go to the even neighbour in the default rounding mode: 1.5 and 2.5 both give 2.
inline int RoundToInt(float v) {
    return static_cast<int>(std::nearbyint(v));
}
// A bare cast cuts towards zero; floor first makes -1.5 give -2 instead of -1.
inline int FloorToInt(float v) {
    return static_cast<int>(std::floor(v));
}
inline int CeilToInt(float v) {
    return static_cast<int>(std::ceil(v));
}

inline float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Equal ends give 0 instead of a division by zero. Reversed ends work too: from 10 to 0, the value
// 4 gives 0.6.
inline float InverseLerp(float a, float b, float v) {
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}

// The tolerance grows with the values: about 0.001 near 1000. The tiny second bound lets two zeros
// compare as equal, since the test is a strict less-than.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// Returning the target within the last step prevents overshoot and jitter around it. maxDelta is
// expected not to be negative.
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Floor rather than truncation makes negatives wrap upwards: -30 over 360 gives 330. The clamp
// catches rounding just outside the range. length must be above zero.
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Rises to length and falls back over a period of twice length: with length 3, t = 4 gives 2.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed difference between two angles in degrees, in -180..180.
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20
    // below.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
// Within reach, the target is returned as given. Otherwise the result is not wrapped: 350 towards
// 20 by 15 gives 365.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// The cubic has zero slope at both ends; t = 0.25 becomes about 0.156.
inline float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

// Critically damped spring towards target (Game Programming Gems 4, 1.10).
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed = Infinity) {
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    const float originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance is what enforces maxSpeed. The target is then moved to match, so
    // originalTo keeps the real one for the check at the end.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // The first test asks whether the target lies above, the second whether the output is above
    // the target. Equal answers mean that the step reached or passed it, so the output is pinned
    // there.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

}  // namespace Mathf
