/*
 * Turns the flight settings into a camera blend; at 0.05 seconds per unit, a distance-based flight
 * over 40 units takes 2 seconds.
 */
#include "park/Camera/TransitionProperty.h"

CameraBlendDefinition TransitionProperty::MakeTransitionBlend(Vector3 fromPosition, Vector3 targetPosition) const {
    CameraBlendDefinition blend;
    blend.style = transitionEase;
    blend.customCurve = customTransitionEase;
    blend.time = transitionTimeType == TransitionTimeType::DistanceBasedTime
                     ? distanceUnitTime * Vector3::Distance(fromPosition, targetPosition)
                     : constantTime;
    return blend;
}
