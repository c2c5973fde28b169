/*
 * Each playing clip and one-shot is sampled at evenly spaced times and summed into the buffer,
 * which is clamped once at the end. Mixing only reads the sources' positions; AudioSource::Advance
 * is what moves them.
 */
#include "engine/audio/AudioMix.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace {
// Takes the sample at or before the time, without interpolation: 0.5 s at 22050 Hz reads index
// 11025. Beyond the end, a clip that does not loop gives silence.
float SampleAt(const AudioClip& clip, double seconds, bool loop) {
    const std::vector<float>& samples = clip.samples();
    if (samples.empty() || clip.frequency() <= 0) return 0.0f;
    // A hair past the exact time, so that float times on a sample boundary land on it.
    double index = seconds * clip.frequency() + 1e-4;
    if (loop) index = std::fmod(index, static_cast<double>(samples.size()));
    if (index < 0.0 || index >= static_cast<double>(samples.size())) return 0.0f;
    return samples[static_cast<size_t>(index)];
}

void AddClip(std::vector<float>& out, const AudioClip& clip, double start, double step, bool loop, float gain) {
    if (gain == 0.0f) return;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += gain * SampleAt(clip, start + static_cast<double>(i) * step, loop);
}
}  // namespace

namespace engine::detail {

void MixAudioSources(std::vector<float>& out, int frequency) {
    if (frequency <= 0) return;
    for (const AudioSource* source : AudioSources()) {
        if (source->mute) continue;
        const float gain =
            source->volume * (source->outputAudioMixerGroup ? source->outputAudioMixerGroup->gain() : 1.0f);
        // Clip seconds per output sample: at pitch 2, one second of output covers two seconds of
        // clip.
        const double step = std::max(0.0f, source->pitch) / static_cast<double>(frequency);
        if (source->isPlaying() && source->clip) AddClip(out, *source->clip, source->time(), step, source->loop, gain);
        // One-shots sound even when the main clip is stopped; one of 2 s with 0.5 s remaining
        // starts at 1.5 s.
        for (const AudioSource::OneShot& shot : source->activeOneShots())
            if (shot.clip)
                AddClip(out, *shot.clip, shot.clip->length() - shot.remaining, step, false, gain * shot.volume);
    }
    for (float& s : out)
        s = std::clamp(s, -1.0f, 1.0f);
}

}  // namespace engine::detail
