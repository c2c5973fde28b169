#pragma once
// Handheld shake on a virtual camera: a profile of amplitudes and a base frequency,
// scaled by two gains the game drives (0 silences it). The shake is a sum of fixed sines,
// the same on every run.

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

struct NoiseSettings {
    Vector3 positionAmplitude{0.1f, 0.1f, 0.0f};
    Vector3 rotationAmplitude{1.0f, 1.0f, 0.5f};  // degrees
    float frequency = 1.0f;                       // cycles per second
};
using NoiseSettingsRef = std::shared_ptr<const NoiseSettings>;

struct CameraNoise {
    NoiseSettingsRef noiseProfile;
    float amplitudeGain = 1.0f;
    float frequencyGain = 1.0f;

    // The offset of the camera's position and the turn of its rotation at time t.
    void Sample(float t, Vector3& positionOffset, Quaternion& rotationOffset);

private:
    float _phase = 0.0f;  // advances with the frequency gain, so changing it never jumps
    float _lastTime = 0.0f;
};
