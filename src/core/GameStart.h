#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Hides the pointer and locks it when the scene wakes.
class GameStart : public Engine::Behaviour {
public:
    void Awake() override;
};

} // namespace Velmora
