#pragma once
// How a camera brain moves from one virtual camera to the next: a style (the shape of the
// move over time), a time in seconds, and a curve for the custom style.

#include "engine/animation/AnimationCurve.h"

struct CameraBlendDefinition {
    enum class Style { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear, Custom };

    Style style = Style::EaseInOut;
    float time = 2.0f;
    AnimationCurve customCurve;

    // A cut, or no time to blend over: the new camera shows at once.
    bool IsCut() const { return style == Style::Cut || !(time > 0.0f); }
    // The share of the way from the old camera to the new one at t (0..1) of the blend.
    float Evaluate(float t) const;
};
