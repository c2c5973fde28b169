#pragma once
// How the focus flights of the park camera move: their style, a fixed time or a time per
// unit of distance, and how long a focus stays on its target.

#include "engine/animation/AnimationCurve.h"
#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/cameras/CameraNoise.h"
#include "engine/math/Vector3.h"
#include "park/Camera/CameraViewType.h"

struct TransitionProperty {
    CameraBlendDefinition::Style transitionEase = CameraBlendDefinition::Style::EaseInOut;
    TransitionTimeType transitionTimeType = TransitionTimeType::ConstantTime;
    float constantTime = 1.0f;
    float distanceUnitTime = 0.05f;  // seconds per unit
    float stayTime = 1.0f;           // when a request gives no time of its own
    AnimationCurve customTransitionEase;

    // The blend towards a camera at targetPosition from the main camera at fromPosition.
    CameraBlendDefinition MakeTransitionBlend(Vector3 fromPosition, Vector3 targetPosition) const;
};

// The defaults of a camera shake.
struct CameraShakeProperty {
    static constexpr unsigned char frameSkipper = 1;

    NoiseSettingsRef noiseSettings;
    float frequency = 1.0f;
    float amplitude = 1.0f;
    float time = 0.5f;
};
