#pragma once
// The standing points in front of a gate or a place: the queue object's direct children,
// head first. A customer takes the first free point and walks to it; when the customer at
// the head leaves, every point moves one place forward (the points move, not the
// customers, who follow their points) and the old head becomes the free tail.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/VehicleType.h"
#include "park/Gameplay/VisitingType.h"

class Transform;

struct QueuePoint {
    Ref<Transform> point;
    bool isAvailable = true;  // no customer holds it
};

class QueueSystem : public Behaviour {
public:
    // The owner's ride zone and kind (a gate's queue keeps both at 0).
    VehicleType vehicleType = VehicleType::Human;
    VisitingType visitingType = VisitingType::Ride;

    // Takes the first free point. With none free: "CRITICAL: No Point is available in
    // queue" and the queue object's own placement, nothing taken.
    Transform* InitialPoint();
    // The customer at the head has left: the line moves up by one.
    void MoveQueue();
    bool CheckFirstInQueue(const Transform* point) const;
    int AvailablePoints() const { return _availablePoints; }
    bool PointAvailable() const { return _availablePoints > 0; }
    const std::vector<QueuePoint>& queuePoints() const { return _queuePoints; }

protected:
    void Awake() override;

private:
    int _availablePoints = 0;
    std::vector<QueuePoint> _queuePoints;
};
