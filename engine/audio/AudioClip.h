#pragma once
// A sound: a name, a length and (for synthesised clips) its samples. Clips are shared
// by handle; content builds them once. A synthesised clip may make its samples on first
// use, so that a run that plays nothing (headless) never spends the time on them.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class AudioClip {
public:
    using SampleMaker = std::function<std::vector<float>()>;

    AudioClip(std::string name, float lengthSeconds, int frequency = 22050, std::vector<float> samples = {});
    // The samples are made by `makeSamples` when they are first asked for (from any thread).
    AudioClip(std::string name, float lengthSeconds, int frequency, SampleMaker makeSamples);

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    int frequency() const { return _frequency; }
    const std::vector<float>& samples() const;
    // Whether the samples exist yet.
    bool samplesMade() const;

private:
    std::string _name;
    float _length;
    int _frequency;
    mutable std::once_flag _made;
    mutable SampleMaker _makeSamples;
    mutable std::vector<float> _samples;
    mutable std::atomic<bool> _samplesMade{false};
};

using AudioClipRef = std::shared_ptr<const AudioClip>;
