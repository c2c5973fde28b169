#pragma once
// One pooled coin of the level-end coin flight. Its state lives in its scene object, so
// a copy of the record is as good as the original.

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

struct CurrencyUnit {
    Ref<RectTransform> rt;
    // Its take-off point, in the anchored coordinates of its canvas.
    Vector2 point1;
    // Its position among the collector's units.
    int index = 0;

    // Shows or hides the coin.
    void SetActivation(bool value) const;
    // From the start point out to the take-off point, a pause, then on to the cash
    // counter; the arrival is reported to the scene's collector.
    void InitiateMovement() const;
};
