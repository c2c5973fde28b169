#include "content/audio/SynthesizedSounds.h"

#include <array>
#include <cmath>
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
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388607.5f - 1.0f;
    }
};

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.0f);
}

float Envelope(float t, float attack, float decay) {
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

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

void Normalise(std::vector<float>& s, float peak) {
    float m = 0.0f;
    for (float v : s)
        m = Mathf::Max(m, std::fabs(v));
    if (m > 0.0f)
        for (float& v : s)
            v *= peak / m;
}

AudioClipRef MakeClip(std::string name, std::vector<float> samples) {
    Normalise(samples, 0.8f);
    float length = static_cast<float>(samples.size()) / kSampleRate;
    return std::make_shared<AudioClip>(std::move(name), length, kSampleRate, std::move(samples));
}

AudioClipRef BuildEffect(SoundType type) {
    switch (type) {
        case SoundType::TapSound: {
            auto s = Silence(0.08f);
            AddTone(s, 0, 0.08f, 1500, 1, 0.015f);
            return MakeClip("TapSound", s);
        }
        case SoundType::WinSound: {
            auto s = Silence(1.2f);
            const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
            for (int i = 0; i < 4; ++i)
                AddTone(s, 0.15f * i, 0.6f, notes[i], 1, 0.25f);
            return MakeClip("WinSound", s);
        }
        case SoundType::BalloonPop: {
            auto s = Silence(0.12f);
            AddNoise(s, 0, 0.12f, 1, 0.02f, 0.1f, 11);
            return MakeClip("BalloonPop", s);
        }
        case SoundType::RockBreak: {
            auto s = Silence(0.7f);
            AddNoise(s, 0, 0.7f, 1, 0.18f, 0.93f, 23);
            AddTone(s, 0, 0.4f, 70, 0.6f, 0.12f);
            return MakeClip("RockBreak", s);
        }
        case SoundType::WoodBreak: {
            auto s = Silence(0.5f);
            for (int i = 0; i < 4; ++i)
                AddNoise(s, 0.06f * i, 0.2f, 1, 0.04f, 0.6f, 31u + i);
            return MakeClip("WoodBreak", s);
        }
        case SoundType::FireFighting: {
            auto s = Silence(1.5f);
            AddNoise(s, 0, 1.5f, 1, 3.0f, 0.2f, 41);
            return MakeClip("FireFighting", s);
        }
        case SoundType::SmashCar: {
            auto s = Silence(0.8f);
            AddNoise(s, 0, 0.8f, 1, 0.2f, 0.5f, 53);
            AddTone(s, 0, 0.6f, 310, 0.5f, 0.15f);
            AddTone(s, 0, 0.6f, 447, 0.4f, 0.12f);
            return MakeClip("SmashCar", s);
        }
        case SoundType::CashCollection: {
            auto s = Silence(0.35f);
            AddTone(s, 0, 0.2f, 1318.5f, 1, 0.08f);
            AddTone(s, 0.08f, 0.27f, 1760, 1, 0.1f);
            return MakeClip("CashCollection", s);
        }
    }
    return MakeClip("Silence", Silence(0.05f));
}

// Each vehicle hums at its own pitch, from the walking human's low patter upward.
float BaseFrequency(VehicleType v) {
    return 90.0f + 14.0f * static_cast<float>(static_cast<int>(v));
}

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
        auto s = Silence(0.4f);
        float f0 = BaseFrequency(vehicle) * 2.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            // A rising whoosh: the pitch climbs by an octave over the clip.
            float phase = kTwoPi * f0 * (t + t * t / 0.8f);
            s[i] = Envelope(t, 0.02f, 0.15f) * std::sin(phase);
        }
        AddNoise(s, 0, 0.4f, 0.3f, 0.1f, 0.3f, 61u + static_cast<uint32_t>(vehicle));
        return MakeClip(std::string(ToString(vehicle)) + "Shifting", s);
    });
}

AudioClipRef RunningClip(VehicleType vehicle) {
    static std::map<int, AudioClipRef> cache;
    return Cached(cache, static_cast<int>(vehicle), [vehicle] {
        auto s = Silence(1.0f);
        float f0 = BaseFrequency(vehicle);
        for (size_t i = 0; i < s.size(); ++i) {
            float t = static_cast<float>(i) / kSampleRate;
            // Whole cycles in one second, so the loop has no seam.
            float f = std::round(f0);
            float v =
                std::sin(kTwoPi * f * t) + 0.5f * std::sin(kTwoPi * 2 * f * t) + 0.25f * std::sin(kTwoPi * 3 * f * t);
            float throb = 0.75f + 0.25f * std::sin(kTwoPi * 8.0f * t);
            s[i] = v * throb;
        }
        return MakeClip(std::string(ToString(vehicle)) + "Running", s);
    });
}

AudioClipRef MusicClip() {
    static std::map<int, AudioClipRef> cache;
    return Cached(cache, 0, [] {
        const float beat = 0.25f;
        // A light eight-bar tune over a two-note bass.
        const std::array<float, 32> melody = {659, 784, 880, 784, 659, 587, 523, 587, 659, 659, 784,
                                              880, 988, 880, 784, 659, 587, 659, 698, 659, 587, 523,
                                              494, 523, 587, 659, 587, 523, 494, 440, 494, 523};
        auto s = Silence(beat * melody.size());
        for (size_t i = 0; i < melody.size(); ++i) {
            AddTone(s, beat * i, beat, melody[i], 0.6f, 0.12f);
            if (i % 4 == 0) AddTone(s, beat * i, beat * 4, (i / 4) % 2 ? 196.0f : 130.8f, 0.4f, 0.5f);
        }
        return MakeClip("Music", s);
    });
}

AudioClipRef TrainClip() {
    static std::map<int, AudioClipRef> cache;
    return Cached(cache, 0, [] {
        auto s = Silence(2.0f);
        AddNoise(s, 0, 2.0f, 0.5f, 100.0f, 0.97f, 71);
        // Wheels over rail joints, twice a second.
        for (int i = 0; i < 4; ++i)
            AddNoise(s, 0.5f * i, 0.12f, 1.0f, 0.03f, 0.9f, 80u + i);
        return MakeClip("Train", s);
    });
}

AudioMixerRef MakeGameMixer() {
    auto mixer = std::make_shared<AudioMixer>("GameMixer");
    mixer->ExposeParameter("MusicFx", 1.0f, {"Music"});
    mixer->ExposeParameter("SoundFx", 1.0f, {"Effects"});
    return mixer;
}

}  // namespace content
