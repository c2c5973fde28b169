#include "park/ProductionSystem/PlayerSnap.h"

#include "engine/core/Transform.h"
#include "park/Player/PlayerController.h"
#include "park/ProductionSystem/PositionInfo.h"

namespace {
constexpr float kSnapTime = 0.1f;
}  // namespace

void PositionInfo::ApplyPropertiesOn(Transform* t) const {
    if (!t) return;
    t->SetLocalPosition(localPosition);
    t->SetLocalScale(localScale);
    t->SetLocalRotation(localRotation);
}

void PlayerSnap::Initialize() {
    snapTimer = kSnapTime;
    snapped = false;
}

void PlayerSnap::SnapPlayer() {
    if (!isSnapping || snapped || !snapPoint) return;
    snapped = true;
    PlayerController::SetSnap(snapPoint.Get(), snapTimer);
}
