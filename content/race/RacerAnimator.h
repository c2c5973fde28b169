#pragma once
// The racers' authored animator: the ball morph of a shape change and its clip events.
//
// Layer 0 "Base": Idle and Run (by "isGameStarted"); "Ball Conversion" (0.5 s) from any
// state on "SwitchVehicle", with SwitchNextRig at 0.25 s (the new rig appears mid-morph)
// and ResetLayerWeight at 0.5 s, back to Idle when done; "Climb" (looping) on the
// "Climb" trigger until "isClimbingDone"; "Balloon Hit" (0.4 s) while
// "isHumanHitWithBalloon", with HumanHitWithBalloon at its end.
// Layer 1 "Vehicle": Empty, "VehicleConversion" (0.3 s, played by the racer) and Moving
// (entered by any shape's moving bool).

#include "engine/animation/AnimatorController.h"

namespace RacerAnimator {
inline constexpr float kBallConversionLength = 0.5f;
inline constexpr float kSwitchRigTime = 0.25f;
inline constexpr float kBalloonHitLength = 0.4f;
AnimatorControllerRef Controller();
}  // namespace RacerAnimator
