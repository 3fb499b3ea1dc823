#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Keeps its object alive across scene loads.
class DontDestroy : public Engine::Behaviour {
public:
    void Awake() override;
};

} // namespace Velmora
