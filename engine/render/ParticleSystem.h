#pragma once
// A particle effect's state: playing or not, its clock, and its emission rate. Headless
// nothing is simulated; a system that does not loop stops by itself after its duration.

#include "engine/core/Component.h"

class ParticleSystem : public Behaviour {
public:
    bool loop = true;
    float duration = 5.0f;  // seconds of one cycle
    bool playOnAwake = false;

    // Playing and stopping reach the systems on child objects too unless told otherwise.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return _playing; }
    bool isPaused() const { return _paused; }
    bool isStopped() const { return !_playing && !_paused; }
    // Seconds into the current cycle.
    float time() const { return _time; }

    // Particles emitted per second (the constant rate of the emission module).
    float emissionRate() const { return _emissionRate; }
    void SetEmissionRate(float rate) { _emissionRate = rate < 0.0f ? 0.0f : rate; }

    int playCount() const { return _playCount; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);
    bool _playing = false;
    bool _paused = false;
    float _time = 0.0f;
    float _emissionRate = 10.0f;
    int _playCount = 0;
};
