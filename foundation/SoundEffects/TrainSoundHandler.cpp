/*
 * Keeps a list of train handlers so the sound switch reaches each live one. Awake records the
 * source's volume and starts the loop, Start applies the current switch, and OnDestroy takes the
 * handler off the list.
 */
#include "foundation/SoundEffects/TrainSoundHandler.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/ModeState.h"

Ref<TrainSoundHandler> TrainSoundHandler::Instance;

namespace {
// Every handler alive, in creation order.
std::vector<Ref<TrainSoundHandler>> g_live;
StaticReset resetTrains([] { g_live.clear(); });
}  // namespace

void TrainSoundHandler::Awake() {
    _audioSource = gameObject()->GetComponentInChildren<AudioSource>(true);
    Instance = this;
    g_live.emplace_back(this);
    if (!_audioSource) {
        AddOns::Debugger::LogError("TrainSoundHandler: no audio source on " + gameObject()->name + ".");
        return;
    }
    // Read before Start can set the volume to 0; otherwise unmuting would restore silence.
    _audSourceVol = _audioSource->volume;
    _audioSource->loop = true;
    _audioSource->Play();
}

void TrainSoundHandler::Start() {
    SetEnableSound(ModeState::soundAllowed);
}

void TrainSoundHandler::OnDestroy() {
    // Also drops references that have gone dead.
    std::erase_if(g_live, [this](const Ref<TrainSoundHandler>& h) { return !h || h.Get() == this; });
}

void TrainSoundHandler::SetEnableSoundOfAll(bool value) {
    for (const Ref<TrainSoundHandler>& handler : g_live)
        if (handler) handler->SetEnableSound(value);
}

void TrainSoundHandler::SetEnableSound(bool value) {
    if (!_audioSource) return;
    // Muting leaves the source playing, so the loop runs on and comes back mid-sound.
    _audioSource->volume = value ? _audSourceVol : 0.0f;
}
