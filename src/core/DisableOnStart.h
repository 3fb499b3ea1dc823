#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Switches its object off before its first frame.
class DisableOnStart : public Engine::Behaviour {
public:
    void Start() override;
};

} // namespace Velmora
