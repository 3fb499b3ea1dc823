#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace Velmora {

// The footstep clips of one ground surface, handed out in rotation.
class AudioRoundRobin : public Engine::Behaviour {
public:
    std::string surfaceName = "default";
    float volume = 0.2f;
    int currentClip = 0;
    std::vector<Engine::ClipHandle> clips;

    // The next clip of the set; none when the set is empty.
    Engine::ClipHandle GetCurrentClip();
};

} // namespace Velmora
