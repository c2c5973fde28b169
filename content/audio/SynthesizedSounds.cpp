/*
 * Synthesises audio clips from decaying sine tones and filtered noise. The getters look in a cache
 * and, on a miss, wrap a fill function into a clip through MakeClip, with no samples computed yet.
 * When the clip is first heard, the fill writes into a silent buffer and the result is scaled to a
 * peak of 0.8. Noise seeds are fixed, so a clip has the same samples in each run.
 */
#include "content/audio/SynthesizedSounds.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"

namespace content {

namespace {
constexpr float kTwoPi = 2.0f * Mathf::PI;

// Noise from a fixed LCG, so the clips are the same in every run and never touch the
// game's random generator.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed) {}
    float Next() {
        // Unsigned overflow wraps modulo 2^32, which is the generator's modulus. The shift keeps
        // the upper 24 bits, 0 to 16777215; dividing by 8388607.5 gives 0 to 2, and subtracting 1
        // gives -1 to 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388607.5f - 1.0f;
    }
};

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

// Rises in a straight line from 0 to 1 during attack, then falls exponentially. decay is a time
// constant, not a length: with 0.25 the level is about 0.37 a quarter of a second after the
// attack.
float Envelope(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

// Adds to what is already there, so overlapping notes sum and may pass 1 until Normalise runs. A
// tone that would run past the buffer is cut at its end. start and length must not be negative, as
// both are cast to size_t.
void AddTone(std::vector<float>& s, float start, float length, float freq, float gain, float decay) {
    size_t from = static_cast<size_t>(start * kSampleRate);
    size_t count = static_cast<size_t>(length * kSampleRate);
    for (size_t i = 0; i < count && from + i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        s[from + i] += gain * Envelope(t, 0.005f, decay) * std::sin(kTwoPi * freq * t);
    }
}

void AddNoise(std::vector<float>& s, float start, float length, float gain, float decay, float smoothing,
              uint32_t seed) {
    Noise n(seed);
    size_t from = static_cast<size_t>(start * kSampleRate);
    size_t count = static_cast<size_t>(length * kSampleRate);
    float low = 0.0f;
    for (size_t i = 0; i < count && from + i < s.size(); ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // A one-pole low-pass: more smoothing gives a duller, deeper noise.
        low += (n.Next() - low) * (1.0f - smoothing);
        s[from + i] += gain * Envelope(t, 0.002f, decay) * low;
    }
}

// Scales so that the loudest sample lands on peak: with m = 1.6 and peak 0.8 the samples are
// halved. Gains within a clip therefore set the balance between its layers, not its loudness. A
// silent buffer is left alone, which avoids dividing by zero.
void Normalise(std::vector<float>& s, float peak) {
    float m = 0.0f;
    for (float v : s)
        m = Mathf::Max(m, std::fabs(v));
    if (m > 0.0f)
        for (float& v : s)
            v *= peak / m;
}

using Fill = std::function<void(std::vector<float>&)>;

// A clip of that length whose samples are synthesised (by `fill`, over silence) when the
// clip is first heard.
AudioClipRef MakeClip(std::string name, float seconds, Fill fill) {
    // The length has to agree with the truncated buffer: 0.35 s is 7717.5 samples, so 7717 are
    // made and the clip reports 7717 / 22050 seconds.
    const size_t count = static_cast<size_t>(seconds * kSampleRate);  // as Silence makes it
    const float length = static_cast<float>(count) / kSampleRate;
    return std::make_shared<AudioClip>(std::move(name), length, kSampleRate, [seconds, fill = std::move(fill)] {
        auto s = Silence(seconds);
        if (fill) fill(s);
        Normalise(s, 0.8f);
        return s;
    });
}

AudioClipRef BuildEffect(SoundType type) {
    switch (type) {
        case SoundType::TapSound: {
            return MakeClip("TapSound", 0.08f, [](std::vector<float>& s) { AddTone(s, 0, 0.08f, 1500, 1, 0.015f); });
        }
        case SoundType::WinSound: {
            return MakeClip("WinSound", 1.2f, [](std::vector<float>& s) {
                const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
                for (int i = 0; i < 4; ++i)
                    AddTone(s, 0.15f * i, 0.6f, notes[i], 1, 0.25f);
            });
        }
        case SoundType::BalloonPop: {
            return MakeClip("BalloonPop", 0.12f,
                            [](std::vector<float>& s) { AddNoise(s, 0, 0.12f, 1, 0.02f, 0.1f, 11); });
        }
        case SoundType::RockBreak: {
            return MakeClip("RockBreak", 0.7f, [](std::vector<float>& s) {
                AddNoise(s, 0, 0.7f, 1, 0.18f, 0.93f, 23);
                AddTone(s, 0, 0.4f, 70, 0.6f, 0.12f);
            });
        }
        case SoundType::WoodBreak: {
            return MakeClip("WoodBreak", 0.5f, [](std::vector<float>& s) {
                for (int i = 0; i < 4; ++i)
                    AddNoise(s, 0.06f * i, 0.2f, 1, 0.04f, 0.6f, 31u + i);
            });
        }
        case SoundType::FireFighting: {
            return MakeClip("FireFighting", 1.5f,
                            [](std::vector<float>& s) { AddNoise(s, 0, 1.5f, 1, 3.0f, 0.2f, 41); });
        }
        case SoundType::SmashCar: {
            return MakeClip("SmashCar", 0.8f, [](std::vector<float>& s) {
                AddNoise(s, 0, 0.8f, 1, 0.2f, 0.5f, 53);
                AddTone(s, 0, 0.6f, 310, 0.5f, 0.15f);
                AddTone(s, 0, 0.6f, 447, 0.4f, 0.12f);
            });
        }
        case SoundType::CashCollection: {
            return MakeClip("CashCollection", 0.35f, [](std::vector<float>& s) {
                AddTone(s, 0, 0.2f, 1318.5f, 1, 0.08f);
                AddTone(s, 0.08f, 0.27f, 1760, 1, 0.1f);
            });
        }
    }
    // Reached just for a value that matches no case; the null fill leaves the buffer silent.
    return MakeClip("Silence", 0.05f, nullptr);
}

// Each vehicle hums at its own pitch, from the walking human's low patter upward.
float BaseFrequency(VehicleType v) {
    // Follows the enum's order: value 0 gives 90 Hz and value 3 gives 132 Hz, so reordering
    // VehicleType changes the pitches.
    return 90.0f + 14.0f * static_cast<float>(static_cast<int>(v));
}

// Each caller passes its own lambda type and so gets its own instantiation, with a mutex that
// guards its own static map. The lock spans lookup and insert, so two threads asking for one key
// share one clip. make runs under the lock and must not call the same getter again, as that would
// lock the mutex twice.
template <class Key, class Make>
AudioClipRef Cached(std::map<Key, AudioClipRef>& cache, Key key, Make make) {
    static std::mutex m;
    std::lock_guard lock(m);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    AudioClipRef clip = make();
    cache[key] = clip;
    return clip;
}
}  // namespace

AudioClipRef EffectClip(SoundType type) {
    static std::map<int, AudioClipRef> cache;
    return Cached(cache, static_cast<int>(type), [type] { return BuildEffect(type); });
}

AudioClipRef ShiftingClip(VehicleType vehicle) {
    static std::map<int, AudioClipRef> cache;
    return Cached(cache, static_cast<int>(vehicle), [vehicle] {
        return MakeClip(std::string(ToString(vehicle)) + "Shifting", 0.4f, [vehicle](std::vector<float>& s) {
            // The phase below is the integral of a pitch of f0 * (1 + 2.5t), which reaches 2 * f0
            // at 0.4 s. Its 0.8 is twice the clip's length and has to change with it. Vehicle
            // value 0 runs from 180 to 360 Hz.
            float f0 = BaseFrequency(vehicle) * 2.0f;
            for (size_t i = 0; i < s.size(); ++i) {
                float t = static_cast<float>(i) / kSampleRate;
                // A rising whoosh: the pitch climbs by an octave over the clip.
                float phase = kTwoPi * f0 * (t + t * t / 0.8f);
                s[i] = Envelope(t, 0.02f, 0.15f) * std::sin(phase);
            }
            // Must follow the loop, which assigns the samples rather than adding to them.
            AddNoise(s, 0, 0.4f, 0.3f, 0.1f, 0.3f, 61u + static_cast<uint32_t>(vehicle));
        });
    });
}

AudioClipRef RunningClip(VehicleType vehicle) {
    static std::map<int, AudioClipRef> cache;
    return Cached(cache, static_cast<int>(vehicle), [vehicle] {
        return MakeClip(std::string(ToString(vehicle)) + "Running", 1.0f, [vehicle](std::vector<float>& s) {
            float f0 = BaseFrequency(vehicle);
            for (size_t i = 0; i < s.size(); ++i) {
                float t = static_cast<float>(i) / kSampleRate;
                // Whole cycles in one second, so the loop has no seam.
                float f = std::round(f0);
                float v = std::sin(kTwoPi * f * t) + 0.5f * std::sin(kTwoPi * 2 * f * t) +
                          0.25f * std::sin(kTwoPi * 3 * f * t);
                // Eight whole cycles in the second, so the throb also meets itself at the loop
                // point; it swings the level between 0.5 and 1.
                float throb = 0.75f + 0.25f * std::sin(kTwoPi * 8.0f * t);
                s[i] = v * throb;
            }
        });
    });
}

AudioClipRef MusicClip() {
    static std::map<int, AudioClipRef> cache;
    return Cached(cache, 0, [] {
        constexpr float beat = 0.25f;
        // A light eight-bar tune over a two-note bass.
        static constexpr std::array<float, 32> melody = {659, 784, 880, 784, 659, 587, 523, 587, 659, 659, 784,
                                                         880, 988, 880, 784, 659, 587, 659, 698, 659, 587, 523,
                                                         494, 523, 587, 659, 587, 523, 494, 440, 494, 523};
        // 32 notes of 0.25 s give 8 s. The fill uses melody without capturing it, which works
        // because the array is static and outlives this call.
        return MakeClip("Music", beat * melody.size(), [](std::vector<float>& s) {
            for (size_t i = 0; i < melody.size(); ++i) {
                AddTone(s, beat * i, beat, melody[i], 0.6f, 0.12f);
                // One bass note per four beats: 130.8 Hz at i = 0, 196 Hz at i = 4, then 130.8
                // again at i = 8. The last starts at 7 s and ends with the clip.
                if (i % 4 == 0) AddTone(s, beat * i, beat * 4, (i / 4) % 2 ? 196.0f : 130.8f, 0.4f, 0.5f);
            }
        });
    });
}

AudioClipRef TrainClip() {
    static std::map<int, AudioClipRef> cache;
    return Cached(cache, 0, [] {
        return MakeClip("Train", 2.0f, [](std::vector<float>& s) {
            // A decay of 100 s keeps the rumble almost level, at about 0.98 by the end, so a
            // repeat brings no jump in volume.
            AddNoise(s, 0, 2.0f, 0.5f, 100.0f, 0.97f, 71);
            // Wheels over rail joints, twice a second.
            for (int i = 0; i < 4; ++i)
                AddNoise(s, 0.5f * i, 0.12f, 1.0f, 0.03f, 0.9f, 80u + i);
        });
    });
}

AudioMixerRef MakeGameMixer() {
    // The group names must match those BuildSoundManager passes to FindGroup.
    auto mixer = std::make_shared<AudioMixer>("GameMixer");
    mixer->ExposeParameter("MusicFx", 1.0f, {"Music"});
    mixer->ExposeParameter("SoundFx", 1.0f, {"Effects"});
    return mixer;
}

}  // namespace content
