/*
 * Animates a column by interpolating from the height it had when a change began to targetScale.
 * EvaluateToBeAddedValue or GoDown sets up the run and Step advances it; a timer at or below zero
 * means the column is at rest.
 */
#include "park/CashSystem/CashHolder.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

float CashHolder::deltaTime = 0.0f;

void CashHolder::Initiate(Transform* column, float scaleUpLimit) {
    cashObject = column;
    _origScale = {1, 1, 1};
    YScale(0.0f, scaleUpLimit);
}

float CashHolder::height() const {
    return cashObject ? cashObject->localScale().y : 0.0f;
}

void CashHolder::EvaluateToBeAddedValue(float upTimePerUnit, float scaleUpPerUnit) {
    // Added in 64 bits, so that a full column stays at the int maximum instead of overflowing.
    currentValue =
        static_cast<int>(std::min<long long>(static_cast<long long>(currentValue) + valueToBeAdded, INT32_MAX));
    _upDuration = upTimePerUnit * static_cast<float>(valueToBeAdded);
    _upDurationTimer = _upDuration;
    _currentScale = height();
    targetScale = scaleUpPerUnit * static_cast<float>(currentValue);
    valueToBeAdded = 0;
}

void CashHolder::Jump(float scaleUpLimit) {
    _upDurationTimer = 0.0f;
    YScale(targetScale, scaleUpLimit);
}

void CashHolder::GoDown(float pickTime) {
    _upDuration = pickTime;
    _upDurationTimer = pickTime;
    _currentScale = height();
    targetScale = 0.0f;
    currentValue = 0;
}

void CashHolder::Step(float scaleUpLimit) {
    if (_upDurationTimer <= 0.0f) return;
    _upDurationTimer -= deltaTime;
    // Progress from 0 to 1: growing from 2 to 6 over 0.4 seconds with 0.1 left gives 0.75, a
    // height of 5. The clamp keeps the last frame, where the timer drops below zero, from
    // overshooting.
    const float p = _upDuration > 0.0f ? Mathf::Clamp01(1.0f - _upDurationTimer / _upDuration) : 1.0f;
    YScale(_currentScale + (targetScale - _currentScale) * p, scaleUpLimit);
}

void CashHolder::YScale(float h, float scaleUpLimit) {
    Transform* t = cashObject.Get();
    if (!t) return;
    const bool shown = h > 0.0f;
    t->SetLocalScale({shown ? _origScale.x : 0.0f, std::min(h, scaleUpLimit), shown ? _origScale.z : 0.0f});
}
