#pragma once

#include "engine/audio/AudioMixerGroup.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Groups and their exposed parameters, in decibels. Setting a parameter that the mixer does not
// expose changes nothing and answers false.
class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    std::string name;

    // A new group; its level parameter, when named, is exposed at 0 dB.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string groupName, std::string volumeParameter,
                                              const std::shared_ptr<AudioMixerGroup>& parent);
    // By name ("Voice") or path from the top group ("Master/Voice").
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view path) const;
    const std::vector<std::shared_ptr<AudioMixerGroup>>& groups() const { return groupList; }

    bool SetFloat(std::string_view parameter, float decibels);
    bool GetFloat(std::string_view parameter, float& decibels) const;

    static float DecibelsToGain(float decibels);

private:
    std::vector<std::shared_ptr<AudioMixerGroup>> groupList;
    std::map<std::string, float, std::less<>> exposed;
};

} // namespace Engine
