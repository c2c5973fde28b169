/*
 * Stores keys sorted by time and evaluates the segment around a given time. The factories only
 * choose keys and tangents; their results go through the same AddKey and Evaluate as any other
 * curve.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys)
        AddKey(k);
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at =
        std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != _keys.end() && at->time == key.time)
        *at = key;
    else
        _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().time) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;
    // At the exact time of an inner key this finds the key after it, so k0 is that key and s is 0;
    // a step therefore jumps right at its key.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are in value per unit of time, so dt scales them to the segment. EaseInOut(0, 0, 2,
    // 10) at 0.5 has s = 0.25 and h01 = 0.15625, giving 1.5625; Linear with the same ends adds
    // tangent terms of 1.40625 and -0.46875 and gives 2.5.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero below, so the curve becomes a single key holding
    // valueStart.
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart, 0, 0}};
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{{timeStart, valueStart, 0, 0}};
    return AnimationCurve{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}};
}
