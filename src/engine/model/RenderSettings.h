#pragma once

#include "engine/math/Color.h"

#include <vector>

namespace Engine {

// The scene-wide light that is not a light: the ambient colour and the light probes' coefficients
// (sets of spherical-harmonic numbers, as many per probe as the lighting uses). Reset between tests.
class RenderSettings {
public:
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static const std::vector<float>& lightProbes();
    static void SetLightProbes(std::vector<float> coefficients);
};

} // namespace Engine
