#pragma once
// The game's sound service: effects by type, the player's vehicle sounds, and the
// music and effects switches on the mixer ("MusicFx", "SoundFx"). Kept across scenes.

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SoundManager : public Behaviour {
public:
    static Ref<SoundManager> Instance;

    // Exposes "MusicFx" and "SoundFx"; also driven by the audio advertisements.
    AudioMixerRef audioMixer;

protected:
    void Awake() override;
};
