/*
 * Reads the mixer file into a process-wide list and finds mixers and groups in it by name. Every
 * lookup goes through Mixers(), which loads the file on its first call and afterwards returns the
 * kept list. The field codec uses the same lookup, so all fields naming one group share one
 * object, and a level set on its mixer reaches all of them.
 */
#include "engine/audio/AudioMixerLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"

#include <pugixml.hpp>

#include <vector>

namespace Engine {

namespace {

struct Loaded {
    bool read = false;
    std::vector<std::shared_ptr<AudioMixer>> mixers;
};

Loaded& State() {
    static Loaded state;
    return state;
}

StaticReset reset{[] { State() = {}; }};

// Adds a group before its children, so that they can be given it as parent. An absent attribute
// reads as an empty string, so a group without "volume" exposes no parameter.
void AddGroups(AudioMixer& mixer, pugi::xml_node parentNode, const std::shared_ptr<AudioMixerGroup>& parent) {
    for (pugi::xml_node node : parentNode.children("group")) {
        auto group = mixer.AddGroup(node.attribute("name").value(), node.attribute("volume").value(), parent);
        AddGroups(mixer, node, group);
    }
}

const std::vector<std::shared_ptr<AudioMixer>>& Mixers() {
    Loaded& state = State();
    if (state.read) return state.mixers;
    // Set before loading, so a failed read also counts as done and is not repeated at each lookup.
    state.read = true;
    const auto path = DataFolder::ContentRoot() / "audio" / "Mixers.xml";
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(path.c_str());
    if (!parsed) {
        Log::Warning("AudioMixerLibrary: no mixers read from " + path.string() + ": " + parsed.description());
        return state.mixers;
    }
    for (pugi::xml_node node : document.child("mixers").children("mixer")) {
        auto mixer = std::make_shared<AudioMixer>();
        mixer->name = node.attribute("name").value();
        AddGroups(*mixer, node, nullptr);
        state.mixers.push_back(std::move(mixer));
    }
    return state.mixers;
}

} // namespace

std::shared_ptr<AudioMixer> AudioMixerLibrary::Mixer(std::string_view name) {
    for (const auto& mixer : Mixers())
        if (mixer->name == name) return mixer;
    return nullptr;
}

std::shared_ptr<AudioMixerGroup> AudioMixerLibrary::Group(std::string_view mixerAndGroup) {
    // Splits at the first slash only: "Main/Master/Voice" gives mixer "Main" and group path
    // "Master/Voice". Text without a slash names no group.
    const auto slash = mixerAndGroup.find('/');
    if (slash == std::string_view::npos) return nullptr;
    const auto mixer = Mixer(mixerAndGroup.substr(0, slash));
    return mixer ? mixer->FindGroup(mixerAndGroup.substr(slash + 1)) : nullptr;
}

bool FieldCodec<std::shared_ptr<AudioMixerGroup>>::Read(std::string_view text, std::shared_ptr<AudioMixerGroup>& out) {
    out = AudioMixerLibrary::Group(text);
    return out != nullptr;
}

std::string FieldCodec<std::shared_ptr<AudioMixerGroup>>::Write(const std::shared_ptr<AudioMixerGroup>& group) {
    // The group holds its mixer weakly; a null group or a mixer that is gone is written as empty
    // text.
    const auto mixer = group ? group->audioMixer.lock() : nullptr;
    return mixer ? mixer->name + "/" + group->name : "";
}

} // namespace Engine
