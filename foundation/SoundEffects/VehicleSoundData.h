#pragma once
// A row of the sound service's vehicle table: the shifting and running clips of a shape.

#include "engine/audio/AudioClip.h"
#include "foundation/VehicleType.h"

struct VehicleSoundData {
    VehicleType vehicleType = VehicleType::Human;
    AudioClipRef shiftingAudioClip;
    AudioClipRef runningAudioClip;
    float shiftingVolume = 0.0f;
    float runningVolume = 0.0f;
};
