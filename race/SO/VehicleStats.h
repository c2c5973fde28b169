#pragma once
// The tuning of one vehicle. A copy shares the speed table with the asset; a zero
// record (no table) stands for a vehicle that is not available.

#include <memory>
#include <vector>

#include "race/SO/ObstacleBasedSpeed.h"

struct VehicleStats {
    int mass = 0;
    float frontRaycastDistance = 0.0f;
    // Row i is the speed on the section kind of value i.
    std::shared_ptr<const std::vector<ObstacleBasedSpeed>> obstacleBasedSpeeds;
    float targetSpeed = 0.0f;
    float upwardSpeed = 0.0f;
    float maxtargetHeight = 0.0f;
    float minTargetHeight = 0.0f;
    float initialHeight = 0.0f;
    float sphereCastRadius = 0.0f;
    float rayhitDistance = 0.0f;
    float gliderSpeedBoost = 0.0f;
    bool isColliding = false;

    bool hasSpeedTable() const { return obstacleBasedSpeeds && !obstacleBasedSpeeds->empty(); }
    // The table's row for the kind; a missing table or row reads 0.
    float SpeedOn(ObstacleType section) const {
        int i = static_cast<int>(section);
        if (!obstacleBasedSpeeds || i < 0 || i >= static_cast<int>(obstacleBasedSpeeds->size())) return 0.0f;
        return (*obstacleBasedSpeeds)[static_cast<size_t>(i)].speed;
    }
};
