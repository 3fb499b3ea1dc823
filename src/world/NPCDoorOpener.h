#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Opens any door right in front of its object, every frame.
class NPCDoorOpener : public Engine::Behaviour {
public:
    float doorOpenDistance = 1.f;

    void Update() override;
};

} // namespace Velmora
