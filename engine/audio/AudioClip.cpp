#include "engine/audio/AudioClip.h"

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, std::vector<float> samples)
    : _name(std::move(name)),
      _length(lengthSeconds > 0.0f ? lengthSeconds : 0.0f),
      _frequency(frequency),
      _samples(std::move(samples)) {}
