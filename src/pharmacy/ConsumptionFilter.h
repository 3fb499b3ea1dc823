#pragma once

#include "engine/model/ImageEffect.h"

#include <cstdint>

namespace Calyra {

// One camera filter of the consumption effects, by kind, with the strength the effects manager
// drives each frame: the blood overlay's hole size, the blur's size, the eye wave's strength or the
// bloom's amount.
class ConsumptionFilter : public Engine::ImageEffect {
public:
    enum class Kind : std::int32_t { Blood, Blur, Eyes, Bloom };

    Kind kind = Kind::Blur;
    float value = 0.f;

    // There is no full-screen shader for these kinds yet: the picture passes unchanged.
    const Engine::ShaderMaterial* OnRenderImage() override { return nullptr; }
};

} // namespace Calyra
