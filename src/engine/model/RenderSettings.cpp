/*
 * Holds the ambient colour and probe coefficients in file-wide statics that the accessors read and
 * replace; a reset restores the default colour and empties the probes.
 */
#include "engine/model/RenderSettings.h"

#include "engine/core/StaticResets.h"

namespace Engine {

namespace {
const Color defaultAmbient{0.35f, 0.35f, 0.38f, 1.f};
// Must stay below `defaultAmbient`, as statics of one file are initialised in order.
Color ambient = defaultAmbient;
std::vector<float> probes;
StaticReset reset{[] {
    ambient = defaultAmbient;
    probes.clear();
}};
} // namespace

Color RenderSettings::ambientLight() { return ambient; }

void RenderSettings::SetAmbientLight(const Color& color) { ambient = color; }

const std::vector<float>& RenderSettings::lightProbes() { return probes; }

void RenderSettings::SetLightProbes(std::vector<float> coefficients) { probes = std::move(coefficients); }

} // namespace Engine
