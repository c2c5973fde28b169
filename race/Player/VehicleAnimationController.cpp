/*
 * Takes a racer's animator through a shape change in stages. ChangeVehicle stores the target shape
 * and triggers the switch, SwitchNextRig shows that shape's rig, and ResetLayerWeight, after a
 * short delay, sets the moving bool and raises layer 1 again. The later stages read _nextVehicle,
 * so a new change redirects those still to come. HumanHitWithBalloon and ResumeMovement clear the
 * flags by which the physics step holds a human and pushes it back.
 */
#include "race/Player/VehicleAnimationController.h"

#include "race/Player/VehicleController.h"

const int VehicleAnimationController::CurrentVehicle = Animator::StringToHash("CurrentVehicle");
const int VehicleAnimationController::NextVehicle = Animator::StringToHash("NextVehicle");
const int VehicleAnimationController::SwitchVehicle = Animator::StringToHash("SwitchVehicle");

namespace {
// The human rig shows with these shapes: the human rides them.
bool Ridden(int vehicle) {
    switch (static_cast<VehicleType>(vehicle)) {
        case VehicleType::Bicycle:
        case VehicleType::Boat:
        case VehicleType::Glider:
        case VehicleType::KayakBoat:
        case VehicleType::SnowBike:
        case VehicleType::HoverBoard:
        case VehicleType::Sleigh:
            return true;
        default:
            return false;
    }
}
}  // namespace

// Invoke and CancelInvoke use these names as plain strings, so a rename here must be made at those
// calls too.
VehicleAnimationController::VehicleAnimationController() {
    RegisterInvokable("SwitchNextRig", [this] { SwitchNextRig(); });
    RegisterInvokable("ResetLayerWeight", [this] { ResetLayerWeight(); });
    RegisterInvokable("ResetLayerWeightDelayed", [this] { ResetLayerWeightDelayed(); });
    RegisterInvokable("HumanHitWithBalloon", [this] { HumanHitWithBalloon(); });
    RegisterInvokable("ResumeMovement", [this] { ResumeMovement(); });
}

const char* VehicleAnimationController::MovingBoolOf(VehicleType type) {
    switch (type) {
        case VehicleType::Car:
            return "isCarMoving";
        case VehicleType::Bicycle:
            return "isCycling";
        case VehicleType::Boat:
            return "isBoatDriving";
        case VehicleType::Glider:
            return "isGliderFlying";
        case VehicleType::Drill:
            return "isDrillerMoving";
        case VehicleType::KayakBoat:
            return "isKayakBoatDriving";
        case VehicleType::Bulldozer:
            return "isBulldozerMoving";
        case VehicleType::SpikesCar:
            return "isSpikesCarMoving";
        case VehicleType::Roller:
            return "isRollerDriving";
        case VehicleType::FireTruck:
            return "isFireTruckMoving";
        case VehicleType::MonsterTruck:
            return "isMonsterTruckDriving";
        case VehicleType::Submarine:
            return "isSubmarineDriving";
        case VehicleType::HoverBoard:
            return "isHoverBoardRiding";
        case VehicleType::Sleigh:
            return "isSleighMoving";
        default:
            return nullptr;
    }
}

void VehicleAnimationController::Start() {
    _vehicle = GetComponentInParent<VehicleController>();
}

void VehicleAnimationController::ChangeVehicle(int current, int next) {
    // A reset still waiting from the last change would raise layer 1 in the middle of this one.
    CancelInvoke("ResetLayerWeightDelayed");
    Animator* a = animationController.Get();
    // Stored before the animator check, so SwitchNextRig picks the right rig even without an
    // animator.
    _nextVehicle = next;
    if (!a) return;
    a->SetLayerWeight(1, 0.0f);
    // A change during the ball morph only retargets it.
    if (!a->GetCurrentAnimatorStateInfo(0).IsName("Ball Conversion")) {
        a->SetFloat(CurrentVehicle, static_cast<float>(current));
        a->SetTrigger(SwitchVehicle);
    }
    a->SetFloat(NextVehicle, static_cast<float>(next));
}

void VehicleAnimationController::SwitchNextRig() {
    // Read back from the animator, so a target changed during the morph is the one that becomes
    // current.
    if (Animator* a = animationController.Get()) a->SetFloat(CurrentVehicle, a->GetFloat(NextVehicle));
    for (size_t i = 0; i < VehicleRig.size(); ++i)
        if (VehicleRig[i] && static_cast<int>(i) != _nextVehicle) VehicleRig[i]->SetActive(false);
    if (_nextVehicle >= 0 && _nextVehicle < static_cast<int>(VehicleRig.size()) &&
        VehicleRig[static_cast<size_t>(_nextVehicle)])
        VehicleRig[static_cast<size_t>(_nextVehicle)]->SetActive(true);
    // Must follow the loop above, which hides rig 0 for every other target.
    if (Ridden(_nextVehicle) && !VehicleRig.empty() && VehicleRig[0]) VehicleRig[0]->SetActive(true);
}

void VehicleAnimationController::ResetLayerWeight() {
    // A repeated call restarts the wait, so the layer returns 0.1 s after the last one.
    CancelInvoke("ResetLayerWeightDelayed");
    Invoke("ResetLayerWeightDelayed", 0.1f);
}

void VehicleAnimationController::ResetLayerWeightDelayed() {
    Animator* a = animationController.Get();
    if (!a) return;
    if (const char* moving = MovingBoolOf(static_cast<VehicleType>(_nextVehicle))) a->SetBool(moving, true);
    a->SetLayerWeight(1, 1.0f);
}

void VehicleAnimationController::HumanHitWithBalloon() {
    // Ends the push back now; isHumanHitTheBalloon stays set, so the human stands still until
    // ResumeMovement clears it.
    if (_vehicle) _vehicle->isVehicleMovingBack = false;
    if (Animator* a = animationController.Get()) a->SetBool("isHumanHitWithBalloon", false);
    // Cancelled before the new Invoke, so an earlier ResumeMovement cannot end this pause too
    // soon.
    CancelInvoke();
    Invoke("ResumeMovement", resumeMovementDuration);
}

void VehicleAnimationController::ResumeMovement() {
    if (_vehicle) _vehicle->isHumanHitTheBalloon = false;
}
