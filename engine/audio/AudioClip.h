#pragma once
// A sound: a name, a length and (for synthesised clips) its samples. Clips are shared
// by handle; content builds them once.

#include <memory>
#include <string>
#include <vector>

class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds, int frequency = 22050, std::vector<float> samples = {});

    const std::string& name() const { return _name; }
    float length() const { return _length; }
    int frequency() const { return _frequency; }
    const std::vector<float>& samples() const { return _samples; }

private:
    std::string _name;
    float _length;
    int _frequency;
    std::vector<float> _samples;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;
