#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/AudioRoundRobin.h"

#include <map>
#include <string>

namespace Velmora {

// The footstep sets of the scene by surface name. Of two sets with the same surface name the first
// found is kept and the second is logged.
class RoundRobinManager : public Engine::Behaviour {
public:
    Engine::Ref<AudioRoundRobin> defaultFootstepRoundRobin;
    std::map<std::string, Engine::Ref<AudioRoundRobin>, std::less<>> roundRobin;

    void Awake() override;
    void PopulateRoundRobins();
};

} // namespace Velmora
