#pragma once

#include "engine/model/ImageEffect.h"
#include "engine/model/ShaderMaterial.h"

#include <cstdint>
#include <memory>

namespace Calyra {

// One camera filter of the consumption effects, by kind, with the strength the effects manager
// drives each frame: the blood overlay's hole size, the blur's size, the eye wave's strength or the
// bloom's amount. In a window the camera's picture is drawn again through the kind's shader.
class ConsumptionFilter : public Engine::ImageEffect {
public:
    enum class Kind : std::int32_t { Blood, Blur, Eyes, Bloom };

    Kind kind = Kind::Blur;
    float value = 0.f;

    const Engine::ShaderMaterial* OnRenderImage() override;

private:
    // Each filter its own: two kinds running at once must not share a strength.
    std::unique_ptr<Engine::ShaderMaterial> material;
};

} // namespace Calyra
