#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "world/ParticleController.h"

#include <vector>

namespace Velmora {

// Starts a group of timed effects together, each after its own wait.
class ParticleGroupController : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<ParticleController>> particles;

    void playAll();
};

} // namespace Velmora
