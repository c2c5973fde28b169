#include "foundation/AddOns/ItemWobbleJob.h"

#include "engine/math/Mathf.h"
#include "foundation/AddOns/MovementHandler.h"

namespace {
// Every ease moves a value 5 % of the way to its target in one step.
constexpr float kEase = 0.05f;
void Ease(float& v, float target) {
    v += (target - v) * kEase;
}
// An Euler angle read back in 0..360 as the signed angle it stands for.
float Wrapped(float a) {
    return a > 180.0f ? a - 360.0f : a;
}
}  // namespace

void ItemWobbleJob::WithBendOf(const MovementHandler* handler) {
    if (!handler) return;
    maxBendPositionValue = handler->maxBendPositionValue;
    maxBendRotationValue = handler->maxBendRotationValue;
    itemsCountToReachMaxBendValue = handler->BendItemCount();
}

void ItemWobbleJob::Execute(int index) {
    if (isWobbling) {
        if (isStopTilting)
            StopTilt(index);
        else if (isBackTilting)
            BackTilt(index);
        else
            TiltHoldings(isClockWise, index);
    }
    YAdjustment(index);
}

void ItemWobbleJob::TiltHoldings(bool clockWise, int index) {
    WobbleObject& w = wobbleObjectsJobArray[index];
    // These numbers are the swing's own; the handler's bend settings shape the back-tilt only.
    const float s = clockWise ? -1.0f : 1.0f;
    const float a = static_cast<float>(Mathf::Clamp(index, 0, 100));
    const float b = static_cast<float>(Mathf::Clamp(index, 0, 20));
    const float f = static_cast<float>(index) / 20.0f;
    Ease(w.localPos.x, s * f * 0.03f * a);
    Ease(w.localPos.z, -f * 0.03f * a);
    Ease(w.localRot.x, -0.3f * b);
    Ease(w.localRot.y, 0.0f);
    Ease(w.localRot.z, -0.3f * s * a);
    w.t = 0.0f;
}

void ItemWobbleJob::BackTilt(int index) {
    WobbleObject& w = wobbleObjectsJobArray[index];
    const float n = itemsCountToReachMaxBendValue;
    const float i = static_cast<float>(index);
    const float g = Mathf::Clamp(i, 0.0f, n);
    Ease(w.localPos.x, 0.0f);
    Ease(w.localPos.z, -(i / n) * maxBendPositionValue * g);
    Ease(w.localRot.x, -maxBendRotationValue * g);
    Ease(w.localRot.y, 0.0f);
    Ease(w.localRot.z, 0.0f);
    w.t = 0.0f;
}

void ItemWobbleJob::StopTilt(int index) {
    WobbleObject& w = wobbleObjectsJobArray[index];
    if (w.t >= 1.0f) return;
    const float m = w.curveMultiplier;
    w.localPos.x = w.point1.x * m;
    w.localPos.z = w.point1.z * m;
    w.localRot.x = Wrapped(w.point2.x) * m;
    w.localRot.z = Wrapped(w.point2.z) * m;
    w.t = Mathf::Clamp01(w.t + 0.02f);
}

void ItemWobbleJob::YAdjustment(int index) {
    WobbleObject& w = wobbleObjectsJobArray[index];
    if (w.isRemoved) {
        w.yt = 0.0f;
        w.isRemoved = false;
    }
    if (w.yt < 1.0f) {
        // The single-precision number just below 0.2: a glide takes six steps.
        w.yt = Mathf::Clamp01(w.yt + 0.19999999f);
        w.localPos.y = w.initialY + (w.Y - w.initialY) * w.yt;
    }
}
