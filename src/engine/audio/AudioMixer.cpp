/*
 * Keeps a mixer's groups and decibel levels and turns them into linear gain. The mixer owns its
 * groups, while groups point back to their parent and mixer weakly, so no ownership cycle forms.
 * Gain looks levels up at each call, so a SetFloat is heard the next time a gain is computed.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace Engine {

namespace {

std::string PathOf(const AudioMixerGroup& group) {
    const auto parent = group.parent.lock();
    return parent ? PathOf(*parent) + "/" + group.name : group.name;
}

} // namespace

float AudioMixerGroup::Gain() const {
    float gain = 1.f;
    if (const auto mixer = audioMixer.lock(); mixer && !volumeParameter.empty()) {
        float decibels = 0.f;
        if (mixer->GetFloat(volumeParameter, decibels)) gain = AudioMixer::DecibelsToGain(decibels);
    }
    if (const auto above = parent.lock()) gain *= above->Gain();
    return gain;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string groupName, std::string volumeParameter,
                                                      const std::shared_ptr<AudioMixerGroup>& parent) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->name = std::move(groupName);
    group->parent = parent;
    // Needs the mixer to be owned by a shared_ptr; otherwise this link stays empty and Gain
    // ignores the group's level.
    group->audioMixer = weak_from_this();
    // Groups may share a parameter: try_emplace keeps a level that is already set.
    if (!volumeParameter.empty()) exposed.try_emplace(volumeParameter, 0.f);
    group->volumeParameter = std::move(volumeParameter);
    groupList.push_back(group);
    return group;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view path) const {
    // The first match in order of adding wins, so a bare name used twice finds the earlier group.
    for (const auto& group : groupList)
        if (group->name == path || PathOf(*group) == path) return group;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    const auto found = exposed.find(parameter);
    if (found == exposed.end() || !std::isfinite(decibels)) return false;
    found->second = decibels;
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& decibels) const {
    const auto found = exposed.find(parameter);
    if (found == exposed.end()) return false;
    decibels = found->second;
    return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
    // -80 dB is the mixer's floor: silence.
    return decibels <= -80.f ? 0.f : std::pow(10.f, decibels / 20.f);
}

} // namespace Engine
