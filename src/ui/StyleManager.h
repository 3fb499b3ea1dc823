#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Velmora {

// The shared look of speech-bubble boxes, set in the scene data.
class StyleManager : public Engine::Behaviour {
public:
    Engine::Color boxOutlineColor = Engine::Color::black;
    float boxOutlineThickness = 1.f;
    Engine::Color textBackgroundColor = Engine::Color::white;
    Engine::Color textPrimaryColor = Engine::Color::black;
};

} // namespace Velmora
