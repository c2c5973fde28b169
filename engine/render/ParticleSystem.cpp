/*
 * Keeps two flags and a clock, and hands each command to this system alone or to those in its
 * children as well. Update moves the clock only while playing, wraps it when looping and otherwise
 * ends the run at the duration.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    gameObject()->ForEachComponentInChildren<ParticleSystem>(true, f);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (!ps._playing) ++ps._playCount;
        // The clock is kept when resuming from a pause or when already playing, so a repeated Play
        // does not restart the cycle; from a stop it begins at 0.
        if (!ps._paused) ps._time = ps._playing ? ps._time : 0.0f;
        ps._playing = true;
        ps._paused = false;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        ps._playing = false;
        ps._paused = false;
        ps._time = 0.0f;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (!ps._playing) return;
        ps._playing = false;
        ps._paused = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps._time = ps._playing ? ps._time : 0.0f; });
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    if (!_playing) return;
    _time += Time::deltaTime();
    if (_time >= duration) {
        if (loop && duration > 0.0f) {
            // Takes off whole cycles, so the remainder carries over: with a duration of 5, a time
            // of 12 becomes 2.
            while (_time >= duration)
                _time -= duration;
        } else {
            _playing = false;
            _time = 0.0f;
        }
    }
}

void ParticleSystem::OnDisable() {
    // An inactive effect is not drawn and does not run on.
    _playing = false;
    _paused = false;
    _time = 0.0f;
}
