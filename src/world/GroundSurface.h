#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/AudioRoundRobin.h"

#include <string>

namespace Velmora {

// Marks a floor object with the surface its footsteps sound of.
class GroundSurface : public Engine::Behaviour {
public:
    std::string surfaceName;
    // None: steps on this floor use the default set.
    Engine::Ref<AudioRoundRobin> footstepRoundRobin;

    void Start() override;
};

} // namespace Velmora
