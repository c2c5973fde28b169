/*
 * Holds a clip's samples, either given at construction or produced once by a callback on the first
 * call to samples().
 */
#include "engine/audio/AudioClip.h"

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, std::vector<float> samples)
    : _name(std::move(name)),
      _length(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      _frequency(frequency),
      _samples(std::move(samples)),
      _samplesMade(true) {}

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, SampleMaker makeSamples)
    : _name(std::move(name)),
      _length(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      _frequency(frequency),
      _makeSamples(std::move(makeSamples)) {}

const std::vector<float>& AudioClip::samples() const {
    // Concurrent first callers wait here until the samples are complete; if the maker throws, the
    // next call tries again.
    std::call_once(_made, [this] {
        if (_makeSamples) _samples = _makeSamples();
        // Frees whatever the maker had captured.
        _makeSamples = nullptr;
        _samplesMade = true;
    });
    return _samples;
}

bool AudioClip::samplesMade() const {
    return _samplesMade;
}
