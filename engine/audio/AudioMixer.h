#pragma once
// A mixer with groups and exposed parameters. Exposed parameters are linear gains:
// 0 silent, 1 full. Sources route into a group; a group's gain is the product of the
// exposed parameters bound to it.

#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioMixer;

class AudioMixerGroup {
public:
    AudioMixerGroup(std::string name, AudioMixer* mixer) : _name(std::move(name)), _mixer(mixer) {}
    const std::string& name() const { return _name; }
    AudioMixer* audioMixer() const { return _mixer; }
    // The gain applied to sources routed here.
    float gain() const;

private:
    friend class AudioMixer;
    std::string _name;
    AudioMixer* _mixer;
    std::vector<std::string> _parameters;
};

class AudioMixer {
public:
    explicit AudioMixer(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }

    // Content: a group, and a parameter exposed under a name, bound to groups.
    std::shared_ptr<AudioMixerGroup> AddGroup(const std::string& name);
    void ExposeParameter(const std::string& name, float initial, const std::vector<std::string>& groups);
    std::shared_ptr<AudioMixerGroup> FindGroup(const std::string& name) const;

    // False (and nothing changed) for a name that is not exposed.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;

private:
    friend class AudioMixerGroup;
    std::string _name;
    std::map<std::string, float> _parameters;
    std::vector<std::shared_ptr<AudioMixerGroup>> _groups;
};

using AudioMixerRef = std::shared_ptr<AudioMixer>;
