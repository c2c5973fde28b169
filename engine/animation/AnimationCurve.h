#pragma once
// A keyframed curve: keys of (time, value, in-tangent, out-tangent), cubic Hermite
// between keys, held at the end values outside them. An infinite tangent makes a step.

#include <initializer_list>
#include <vector>

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    const std::vector<Keyframe>& keys() const { return _keys; }
    int length() const { return static_cast<int>(_keys.size()); }
    // Keeps the keys in time order; a key at an existing time replaces it.
    void AddKey(Keyframe key);
    // 0 without keys.
    float Evaluate(float time) const;

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

private:
    std::vector<Keyframe> _keys;
};
