#pragma once
// Plays a clip. Headless, a source keeps its state (playing, time, one-shots) and
// stops by itself when a clip that does not loop has played out; the window also
// mixes and plays it.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

class AudioSource : public Behaviour {
public:
    AudioClipRef clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    bool isPlaying() const { return _playing; }
    // Seconds into the clip.
    float time() const { return _time; }

    struct OneShot {
        AudioClipRef clip;
        float volume;
        float remaining;
    };
    const std::vector<OneShot>& activeOneShots() const { return _oneShots; }
    int oneShotCount() const { return _oneShotCount; }
    int playCount() const { return _playCount; }
    // The loudness that reaches the speakers: volume x group gain, 0 when muted or stopped.
    float effectiveVolume() const;

    // Engine side: advances playback by real seconds.
    void Advance(float seconds);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    int _oneShotCount = 0;
    int _playCount = 0;
    std::vector<OneShot> _oneShots;
};

namespace engine::detail {
// Every live source, for the audio system and the window's mixer.
const std::vector<AudioSource*>& AudioSources();
}  // namespace engine::detail
