#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// While enabled, switches off the scene's "Real Time Lights" after every scene load.
class MobileHandler : public Engine::Behaviour {
public:
    void OnEnable() override;

private:
    void OnSceneLoaded();
};

} // namespace Velmora
