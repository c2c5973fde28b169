#include "foundation/SoundEffects/TrainSoundHandler.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/ModeState.h"

Ref<TrainSoundHandler> TrainSoundHandler::Instance;

void TrainSoundHandler::Awake() {
    _audioSource = gameObject()->GetComponentInChildren<AudioSource>(true);
    Instance = this;
    if (!_audioSource) {
        AddOns::Debugger::LogError("TrainSoundHandler: no audio source on " + gameObject()->name + ".");
        return;
    }
    _audSourceVol = _audioSource->volume;
    _audioSource->loop = true;
    _audioSource->Play();
}

void TrainSoundHandler::Start() {
    SetEnableSound(ModeState::soundAllowed);
}

void TrainSoundHandler::SetEnableSound(bool value) {
    if (!_audioSource) return;
    _audioSource->volume = value ? _audSourceVol : 0.0f;
}
