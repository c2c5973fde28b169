#pragma once
// One column of a cash pile: its height shows its value, growing as units are added and
// dropping to nothing when the pile is picked.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class Transform;

struct CashHolder {
    // The frame's time, set by the piles every frame.
    static float deltaTime;

    Ref<Transform> cashObject;
    int currentValue = 0;    // units in the column
    int valueToBeAdded = 0;  // units of the addition being dealt
    float _upDuration = 0.0f;
    float _upDurationTimer = 0.0f;
    float _currentScale = 0.0f;  // height where the growth or drop began
    float targetScale = 0.0f;    // height where it ends
    Vector3 _origScale{1, 1, 1};

    // Starts the column empty (invisible).
    void Initiate(Transform* column, float scaleUpLimit);
    // Takes the units dealt to it: the growth lasts upTimePerUnit per unit, to
    // scaleUpPerUnit per unit held.
    void EvaluateToBeAddedValue(float upTimePerUnit, float scaleUpPerUnit);
    // Ends a running growth or drop where it was going.
    void Jump(float scaleUpLimit);
    void GoDown(float pickTime);
    // One frame of the running growth or drop.
    void Step(float scaleUpLimit);
    // The column drawn at height (at most scaleUpLimit); an empty column has no width.
    void YScale(float height, float scaleUpLimit);
    float height() const;
};
