#pragma once

#include <memory>
#include <string>

namespace Engine {

class AudioMixer;

// A bus of a mixer that sources send their output to. Its level is an exposed decibel parameter of
// its mixer (none: 0 dB), and it is further scaled by its parent groups'.
class AudioMixerGroup {
public:
    std::string name;
    std::string volumeParameter;
    std::weak_ptr<const AudioMixerGroup> parent;
    std::weak_ptr<AudioMixer> audioMixer;

    // Linear gain of this group and every group above it.
    float Gain() const;
};

} // namespace Engine
