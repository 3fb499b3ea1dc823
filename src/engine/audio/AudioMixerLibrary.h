#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/FieldCodec.h"

#include <memory>
#include <string_view>

namespace Engine {

// The mixers described in the content folder's "audio/Mixers.xml", read on first use:
//   <mixers><mixer name="Main"><group name="Master" volume="MasterVolume"><group .../></group></mixer></mixers>
// A missing or unreadable file logs once and leaves no mixers; sources then play unmixed.
class AudioMixerLibrary {
public:
    static std::shared_ptr<AudioMixer> Mixer(std::string_view name);
    // "Main/Voice" or "Main/Master/Voice": the mixer's name, then the group's name or path.
    static std::shared_ptr<AudioMixerGroup> Group(std::string_view mixerAndGroup);
};

// Scene data names a mixer group as "Mixer/Group"; an unknown name leaves the field empty.
template <> struct FieldCodec<std::shared_ptr<AudioMixerGroup>> {
    static bool Read(std::string_view text, std::shared_ptr<AudioMixerGroup>& out);
    static std::string Write(const std::shared_ptr<AudioMixerGroup>& group);
};

} // namespace Engine
