#pragma once
// Loops the ambient train sound of a section and mutes it with the sound setting. A level
// can hold several trains: every live handler follows the sound switch. The latest one
// created is the instance; each lives with its scene.

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TrainSoundHandler : public Behaviour {
public:
    static Ref<TrainSoundHandler> Instance;

    // The first source on this object or its children, and its volume at creation.
    Ref<AudioSource> _audioSource;
    float _audSourceVol = 0.0f;

    // The source plays at its creation volume (true) or at 0 (false). Inert without a source.
    void SetEnableSound(bool value);
    // The sound switch: every live handler, not only the latest.
    static void SetEnableSoundOfAll(bool value);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
