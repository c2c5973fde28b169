#pragma once
// A row of the sound service's effects table: the scene's source that plays the effect.

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "foundation/SoundEffects/SoundType.h"

struct SoundData {
    SoundType soundType = SoundType::TapSound;
    Ref<AudioSource> audioSource;
};
