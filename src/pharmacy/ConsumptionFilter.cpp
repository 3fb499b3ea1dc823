/*
 * Hands the renderer a material whose shader follows the filter's kind, built on first use and
 * again only when the kind changes.
 */
#include "pharmacy/ConsumptionFilter.h"

#include "engine/core/TypeRegistry.h"

#include <array>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::ConsumptionFilter, Engine::ImageEffect, "Calyra.ConsumptionFilter") {
    type.Field("value", &ConsumptionFilter::value);
}

namespace {
// In the order of Kind, which indexes it: Eyes is 2 and picks "EyeWave".
constexpr std::array<const char*, 4> ShaderOfKind{"BloodVision", "FocusBlur", "EyeWave", "BloomGlow"};
} // namespace

const Engine::ShaderMaterial* ConsumptionFilter::OnRenderImage() {
    const char* shader = ShaderOfKind[static_cast<std::size_t>(kind)];
    if (!material || material->shader != shader) {
        material = std::make_unique<Engine::ShaderMaterial>();
        material->name = std::string("Consumption ") + shader;
        material->shader = shader;
    }
    // Set on each call, so a new strength needs no new material.
    material->SetFloat("uStrength", value);
    return material.get();
}

} // namespace Calyra
