#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Destroys its object on the first frame that begins with `lifetime` below zero.
class TimedDestroy : public Engine::Behaviour {
public:
    float lifetime = 0;

    void Update() override;
};

} // namespace Velmora
