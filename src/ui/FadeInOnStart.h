#pragma once

#include "engine/core/Behaviour.h"

namespace Velmora {

// Starts the fader on its own object before the first frame: by default a fade in from black.
class FadeInOnStart : public Engine::Behaviour {
public:
    float fadeSpeed = 0.5f;
    bool fadeToBlack = false;

    void Start() override;
};

} // namespace Velmora
