#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace Velmora {

// An object's constant highlight: its colour and how strongly it shows (0 off, 1 full), fading
// towards the wanted strength over `fadeSeconds`. The renderer draws the outline from these.
class Highlighter : public Engine::Behaviour {
public:
    static constexpr float fadeSeconds = 0.25f;

    Engine::Color color{0.6f, 1.f, 0.6f, 1.f};
    float strength = 0.f;
    bool on = false;

    void ConstantOn(const Engine::Color& highlight);
    void ConstantOff();
    void Update() override;
};

} // namespace Velmora
