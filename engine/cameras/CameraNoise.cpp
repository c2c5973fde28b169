/*
 * Advances a phase by the time passed since the last call and reads it through six waves of
 * different seeds, so the axes do not move in step.
 */
#include "engine/cameras/CameraNoise.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace {
// Two incommensurate sines per channel read as irregular movement.
float Wave(float phase, float seed) {
    // The weights add up to 1, so the result stays within -1..1 and the profile's amplitudes bound
    // the shake at a gain of 1.
    return 0.6f * std::sin(phase * 6.2831853f + seed) + 0.4f * std::sin(phase * 6.2831853f * 2.37f + seed * 1.7f);
}
}  // namespace

void CameraNoise::Sample(float t, Vector3& positionOffset, Quaternion& rotationOffset) {
    const float dt = t - _lastTime;
    // Stored even without a profile, so assigning one later does not make the phase leap.
    _lastTime = t;
    positionOffset = Vector3::zero();
    rotationOffset = Quaternion::identity();
    if (!noiseProfile) return;
    if (dt > 0.0f) _phase += dt * noiseProfile->frequency * frequencyGain;
    const NoiseSettings& n = *noiseProfile;
    const float a = amplitudeGain;
    positionOffset = Vector3{n.positionAmplitude.x * Wave(_phase, 0.3f), n.positionAmplitude.y * Wave(_phase, 1.9f),
                             n.positionAmplitude.z * Wave(_phase, 4.1f)} *
                     a;
    rotationOffset = Quaternion::Euler(n.rotationAmplitude.x * Wave(_phase, 2.6f) * a,
                                       n.rotationAmplitude.y * Wave(_phase, 5.3f) * a,
                                       n.rotationAmplitude.z * Wave(_phase, 0.8f) * a);
}
