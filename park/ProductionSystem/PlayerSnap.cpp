/*
 * Passes the place's point to PlayerController::SetSnap once, then does nothing until snapped is
 * cleared.
 */
#include "park/ProductionSystem/PlayerSnap.h"

#include "engine/core/Transform.h"
#include "park/Player/PlayerController.h"

namespace {
constexpr float kSnapTime = 0.1f;
}  // namespace

void PlayerSnap::Initialize() {
    // Replaces whatever time was set before.
    snapTimer = kSnapTime;
    snapped = false;
}

void PlayerSnap::SnapPlayer() {
    if (!isSnapping || snapped || !snapPoint) return;
    snapped = true;
    PlayerController::SetSnap(snapPoint.Get(), snapTimer);
}
