#pragma once
// A boulder lying on its section. Only a deployed bulldozer moves it: the bulldozer picks
// it up on its blade and carries it to the drop zone, where it sinks out of the way. A
// racer that touched the boulder and then changes to anything but the bulldozer is pushed
// back a unit; if it was carrying the boulder, the boulder falls off and lies free again.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

class VehicleController;

// Marks the trigger where a carried boulder is dropped.
class BoulderDropTrigger : public Behaviour {};

class BoulderHandler : public Behaviour {
public:
    // Where a dropped boulder settles (its own x is kept).
    Ref<Transform> destination;
    bool isCollided = false;
    bool isTriggered = false;
    Ref<Rigidbody> _rigidbody;
    // The last racer that touched the boulder.
    Ref<VehicleController> currentVehicleController;
    int defaultLayer = 0;

    static constexpr float kCarryTime = 0.75f;
    static constexpr float kDropTime = 0.25f;
    static constexpr float kPushBack = 1.0f;
    static constexpr float kPushBackTime = 0.5f;
    // The layer of a boulder that lies free.
    static constexpr int kFreeLayer = 8;

    // The racer carrying the boulder on its blade, or null.
    VehicleController* carrier() const;
    // Whether the boulder listens to the racer's shape changes.
    bool IsSubscribed(const VehicleController* racer) const;
    int subscriptionCount() const;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Subscribe(VehicleController* racer);
    void Unsubscribe(VehicleController* racer);
    void UnsubscribeAll();
    void VehicleUpdated(VehicleController* racer);
    void PickUp(VehicleController* racer);
    void Release();
    void Drop();
    static bool CanCarry(const VehicleController* racer);

    std::vector<Ref<VehicleController>> _subscribed;
    Ref<VehicleController> _carrier;
};
