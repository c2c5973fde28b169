/*
 * Computes and draws the progress of a loading bar. It keeps no state: the caller adds each step
 * to its own fill and passes the sum back.
 */
#include "monetization/AdsManagement/LoadingBar.h"

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace VantrelMonetization::AdsManagement::LoadingBar {

namespace {
constexpr float kFastFillUntil = 0.925f;
constexpr float kFastFillFactor = 15.0f;
}  // namespace

float Step(float deltaTime, float splashTime, float lastFill, float slowDownAtFill, bool fillImmediately) {
    // The negated test also catches NaN.
    if (!(splashTime > 0.0f)) return 1.0f;
    // A 0.07 s frame of a 7 s bar adds 0.02 up to the slow-down fill and 0.005 above it; a fast
    // fill makes that 0.3 and 0.075.
    float step = deltaTime / splashTime * (lastFill > slowDownAtFill ? 0.5f : 2.0f);
    if (fillImmediately && lastFill < kFastFillUntil) step *= kFastFillFactor;
    return step;
}

void Place(RectTransform* fill, float startingFillXPos, float lastFill) {
    if (fill) fill->SetAnchoredPosition({Mathf::Lerp(startingFillXPos, 0.0f, Mathf::Clamp01(lastFill)), 0.0f});
}

}  // namespace VantrelMonetization::AdsManagement::LoadingBar
