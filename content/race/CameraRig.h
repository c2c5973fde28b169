#pragma once
// The race scene's camera rig: the "Main Camera" with the follow camera's framings (the
// wide start view, the slow framing it follows in, the bounds of its forward offset) and
// the victory effect the finish shows.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class CameraController;

namespace CameraRig {

struct Settings {
    float startDistance = 28.0f;
    float startHorizontalAngle = 25.0f;
    float startVerticleAngle = -20.0f;
    float minDistanceToTarget = 15.0f;
    float maxDistanceToTarget = 15.0f;
    float HorizontalMinAngle = 15.0f;
    float HorizontalMaxAngle = 25.0f;
    float MinSpeedAngle = -32.5f;
    float MaxSpeedAngle = -15.0f;
    float rotationSpeed = 5.0f;
    // Looks a little above the racer's feet.
    Vector3 constantOffset{0.0f, 1.0f, 0.0f};
    // The intro starts a little higher and fades that out.
    Vector3 posOffset{0.0f, 2.0f, 0.0f};
    Vector2 zMinMax{0.0f, -3.0f};
    float constantChangeSpeed = 6.0f;
    float shakeIntensity = 1.0f;
    float fieldOfView = 60.0f;
};

// Builds the rig into the active scene (inside the caller's build scope).
CameraController* Build(const Settings& settings = {});

}  // namespace CameraRig
