/*
 * Turns the elapsed share of a blend into the share of the way covered, with one polynomial per
 * style and the result of the custom curve held to 0..1.
 */
#include "engine/cameras/CameraBlendDefinition.h"

#include "engine/math/Mathf.h"

float CameraBlendDefinition::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    switch (style) {
        case Style::Cut:
            return 1.0f;
        case Style::EaseInOut:
            // Slow at both ends: t = 0.25 gives 0.0625 * 2.5 = 0.15625.
            return t * t * (3.0f - 2.0f * t);
        case Style::EaseIn:
            return t * t;
        case Style::EaseOut:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Style::HardIn:
            return t * t * t;
        case Style::HardOut:
            return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case Style::Linear:
            return t;
        case Style::Custom:
            return Mathf::Clamp01(customCurve.Evaluate(t));
    }
    return t;
}
