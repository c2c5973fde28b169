#pragma once
// The racer's shape-change animation: switches the rigs when the ball clip says so and
// restores the vehicle layer afterwards. Sits on the object of the racer's animator, whose
// clip events call SwitchNextRig, ResetLayerWeight and HumanHitWithBalloon.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/VehicleType.h"

class VehicleController;

class VehicleAnimationController : public Behaviour {
public:
    static const int CurrentVehicle;
    static const int NextVehicle;
    static const int SwitchVehicle;

    Ref<Animator> animationController;
    // One rig per VehicleType, by value; the human rides some of them.
    std::vector<Ref<GameObject>> VehicleRig;
    float resumeMovementDuration = 0.28f;

    VehicleAnimationController();

    // The animator bool that says a shape is on the move; null for the human, the
    // helicopter and the snow bike.
    static const char* MovingBoolOf(VehicleType type);

    void ChangeVehicle(int current, int next);
    void SwitchNextRig();
    void ResetLayerWeight();
    void ResetLayerWeightDelayed();
    void HumanHitWithBalloon();
    void ResumeMovement();

    int nextVehicle() const { return _nextVehicle; }

protected:
    void Start() override;

private:
    int _nextVehicle = 0;
    Ref<VehicleController> _vehicle;
};
