/*
 * The mixer owns the parameter values, while groups hold only the names bound to them. A group
 * looks its values up whenever gain() is called, so a SetFloat is heard in every bound group
 * without further notice.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/math/Mathf.h"

// Bound values of 0.5 and 0.8 give 0.4, and a group with none gives 1. Clamping happens here, not
// in SetFloat, so a stored 1.5 counts as 1 but still reads back as 1.5.
float AudioMixerGroup::gain() const {
    float g = 1.0f;
    for (const std::string& p : _parameters) {
        float v = 1.0f;
        if (_mixer && _mixer->GetFloat(p, v)) g *= Mathf::Clamp01(v);
    }
    return g;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name) {
    if (auto existing = FindGroup(name)) return existing;
    auto g = std::make_shared<AudioMixerGroup>(name, this);
    _groups.push_back(g);
    return g;
}

void AudioMixer::ExposeParameter(const std::string& name, float initial, const std::vector<std::string>& groups) {
    _parameters[name] = initial;
    // Groups not yet present are created by AddGroup.
    for (const std::string& gn : groups)
        AddGroup(gn)->_parameters.push_back(name);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    auto it = std::find_if(_groups.begin(), _groups.end(), [&](const auto& g) { return g->name() == name; });
    return it == _groups.end() ? nullptr : *it;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    // Uses find because operator[] would add the unknown name as a new parameter.
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    it->second = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    value = it->second;
    return true;
}
