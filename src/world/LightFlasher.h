#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/model/Light.h"

#include <vector>

namespace Velmora {

// Flashes lights every `timeBetweenFlashes` seconds: one after another, each switching over in its
// turn, or all of them together.
class LightFlasher : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::Light>> lights;
    bool alternates = true;
    float timeBetweenFlashes = 0.1f;
    float timeLastFlash = 0.f;
    int lastFlashed = 0;

    void Update() override;
};

} // namespace Velmora
