/*
 * Advances one flight by a step: it waits out the delay, then turns elapsed time into normalizedT
 * and that into a point on a line, an arc, or an arc followed by a straight slide.
 */
#include "foundation/AddOns/ItemObj.h"

#include "engine/math/Mathf.h"
#include "foundation/AddOns/BazzierCurves.h"

void ItemObj::UpdateIteration(int index, float deltatime, const FlightSettings& settings, ItemObj* mainThreadCopy) {
    if (delayedTimer < delay) {
        // The main-thread copy keeps the start it was given, so the object holds there.
        targetPos = startingPosition;
    } else if (normalizedT < 1.0f) {
        timer += deltaTimeFactor * deltatime;
        // A flight without a positive length has nothing to show: it ends on this step.
        const bool hasLength = duration > 0.0f;
        // Not clamped: a timer of 0.6 over a duration of 0.5 gives 1.2, which ends the flight just
        // as 1 does.
        normalizedT = hasLength ? timer / duration : 1.0f;
        deltaTimeFactor = 1.0f;
        if (!hasLength) {
            targetPos = endingPosition;
        } else {
            if (linearMove) {
                const float c =
                    settings.linearCurve ? Mathf::Clamp01(settings.linearCurve->Evaluate(normalizedT)) : 0.0f;
                targetPos = startingPosition + (endingPosition - startingPosition) * c;
            } else if (landedBezier) {
                const float l = settings.landedBezierLandingTime;
                if (normalizedT <= l) {
                    const float s = l == 0.0f ? 0.0f : Mathf::Clamp01(normalizedT / l);
                    targetPos =
                        BazzierCurves::CalculateQuadraticBezierPoint(s, startingPosition, midPoint, landingPoint);
                } else if (normalizedT <= 1.0f) {
                    // Scales the next step's time, not this one's, whose timer has already
                    // advanced.
                    deltaTimeFactor = settings.afterLandDeltaTimeModifier;
                    // With l at 0.5, a normalizedT of 0.75 is halfway along the slide.
                    const float s = l == 1.0f ? 0.0f : Mathf::Clamp01((normalizedT - l) / (1.0f - l));
                    targetPos = landingPoint + (endingPosition - landingPoint) * s;
                }
            } else {
                targetPos = BazzierCurves::CalculateQuadraticBezierPoint(normalizedT, startingPosition, midPoint,
                                                                         endingPosition);
            }
        }
        mainThreadCopy[index] = *this;
    }
    // Added after the delay test above, so even a very short positive delay holds the object for
    // one step.
    if (timer <= 0.0f) delayedTimer += deltatime;
}
