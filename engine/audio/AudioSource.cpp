/*
 * Sources register themselves in a shared list, and one Render-phase hook, installed with the
 * first of them, advances them all each frame. The list is also what the mixer reads. Play, Pause
 * and Stop only change flags and the position; Advance moves time on and ends what has played out.
 * The main clip and the one-shots run separately, sharing pitch and volume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/time/Time.h"

namespace {
struct AudioSystem {
    std::vector<AudioSource*> sources;
    int hook = 0;
};
AudioSystem& Sys() {
    static AudioSystem s;
    return s;
}
StaticReset resetAudio([] { Sys() = AudioSystem{}; });

void Register(AudioSource* s) {
    auto& v = Sys().sources;
    // Awake and OnEnable both register; a second entry would advance the source twice a frame.
    if (std::find(v.begin(), v.end(), s) == v.end()) v.push_back(s);
    if (Sys().hook == 0) {
        // Playback follows real time, as a device's audio does while the game is paused.
        Sys().hook = Engine::AddPhaseHook(EnginePhase::Render, [] {
            // By index, not over a copy: a frame allocates nothing, and Advance neither
            // adds nor removes a source.
            float dt = Time::unscaledDeltaTime();
            const std::vector<AudioSource*>& sources = Sys().sources;
            for (size_t i = 0; i < sources.size(); ++i)
                sources[i]->Advance(dt);
        });
    }
}
void Unregister(AudioSource* s) {
    auto& v = Sys().sources;
    v.erase(std::remove(v.begin(), v.end(), s), v.end());
}
}  // namespace

namespace engine::detail {
const std::vector<AudioSource*>& AudioSources() {
    return Sys().sources;
}
}  // namespace engine::detail

void AudioSource::Awake() {
    Register(this);
}

void AudioSource::OnEnable() {
    Register(this);
    if (playOnAwake && clip) Play();
}

// The source stays registered until OnDestroy, but with nothing left to play. Dropping the paused
// flag means a later UnPause does not resume the old clip.
void AudioSource::OnDisable() {
    _playing = false;
    _paused = false;
    _oneShots.clear();
}

void AudioSource::OnDestroy() {
    Unregister(this);
}

// Restarts from the beginning even when already playing, and leaves running one-shots alone.
void AudioSource::Play() {
    _playing = true;
    _paused = false;
    _time = 0.0f;
    ++_playCount;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0.0f;
    _oneShots.clear();
}

// Keeps the position for UnPause; one-shots carry on.
void AudioSource::Pause() {
    if (_playing) {
        _playing = false;
        _paused = true;
    }
}

void AudioSource::UnPause() {
    if (_paused) {
        _playing = true;
        _paused = false;
    }
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    ++_oneShotCount;
    // `remaining` counts clip seconds, so pitch shortens or stretches the real duration. Each call
    // adds its own entry, letting the same clip overlap itself.
    _oneShots.push_back({oneShot, volumeScale, oneShot->length()});
}

float AudioSource::effectiveVolume() const {
    if (!_playing || mute) return 0.0f;
    float g = outputAudioMixerGroup ? outputAudioMixerGroup->gain() : 1.0f;
    return volume * g;
}

void AudioSource::Advance(float seconds) {
    // At pitch 2 a 0.1 s frame moves 0.2 s; a pitch of zero or below holds everything still.
    float step = seconds * (pitch > 0.0f ? pitch : 0.0f);
    for (auto& shot : _oneShots)
        shot.remaining -= step;
    _oneShots.erase(
        std::remove_if(_oneShots.begin(), _oneShots.end(), [](const OneShot& s) { return s.remaining <= 0.0f; }),
        _oneShots.end());
    // Comes after the one-shots are handled, since they must run out even while the main clip is
    // stopped or paused.
    if (!_playing) return;
    _time += step;
    float length = clip ? clip->length() : 0.0f;
    // Without a clip or a length there is nothing to wrap, and the subtraction loop below would
    // never end on a length of 0.
    if (length <= 0.0f) {
        if (!loop) _playing = false;
        return;
    }
    if (_time >= length) {
        if (loop) {
            // Subtracting keeps the overshoot: 2.3 s into a 1 s clip becomes 0.3 s, even when one
            // frame spans several loops.
            while (_time >= length)
                _time -= length;
        } else {
            _playing = false;
            _time = 0.0f;
        }
    }
}
