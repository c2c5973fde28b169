/*
 * Writes the stored placement onto a transform, relative to its parent; null is ignored.
 */
#include "park/ProductionSystem/PositionInfo.h"

#include "engine/core/Transform.h"

void PositionInfo::ApplyPropertiesOn(Transform* t) const {
    if (!t) return;
    t->SetLocalPosition(localPosition);
    t->SetLocalScale(localScale);
    t->SetLocalRotation(localRotation);
}
