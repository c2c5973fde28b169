#pragma once
// The climbing wall. The walking human climbs it to the top and walks on; any other shape
// bounces off it and is put back before the wall. A human that changes shape on the way
// up stops climbing at once and is put back as well.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class VehicleController;

class CameraFollower : public Behaviour {
public:
    Ref<Transform> hillClimbCameraTarget;
    // The top of the climb.
    Ref<Transform> humanClimbHeight;
    // Where a bounced racer is put back to (the fire truck has its own point).
    Ref<Transform> playerPositionAfterFall;
    Ref<Transform> fireTruckPositionAfterFall;
    // Climbing speed, units per second.
    float upSpeed = 1.0f;
    // The last racer that touched the wall.
    Ref<VehicleController> vehicleController;
    bool climbed = false;

    static constexpr float kPushBackTime = 0.5f;
    static constexpr float kClimbOver = 1.5f;
    static constexpr float kResetDelay = 5.0f;

    CameraFollower();

    void ResetIsClimbingDone();
    bool IsClimbing(const VehicleController* racer) const;

protected:
    void OnDisable() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

private:
    Coroutine Climb(Ref<VehicleController> racer);
    void PushBack(VehicleController& racer);
    void StopAndPushBack(VehicleController* racer);
    float TopY() const;

    std::vector<Ref<VehicleController>> _climbing;
    Ref<VehicleController> _pushedBack;
    Tween _pushBack;
};
