#pragma once
// The game's sounds, synthesised when first heard: the eight effects, a shifting and a running
// sound per vehicle, the music, the train, and the mixer with "MusicFx" and "SoundFx".
// Each clip is built once and shared; its length is known at once.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/SoundEffects/SoundType.h"
#include "foundation/VehicleType.h"

namespace content {

AudioClipRef EffectClip(SoundType type);
AudioClipRef ShiftingClip(VehicleType vehicle);
AudioClipRef RunningClip(VehicleType vehicle);
AudioClipRef MusicClip();
AudioClipRef TrainClip();

// A fresh mixer: groups "Music" and "Effects", exposed gains "MusicFx" and "SoundFx" at 1.
AudioMixerRef MakeGameMixer();

inline constexpr int kSampleRate = 22050;

}  // namespace content
