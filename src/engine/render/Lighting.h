#pragma once

#include "engine/math/Color.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Engine {

struct DirectionalLight {
    glm::vec3 direction{0.3f, -1.f, 0.4f}; // the way the light travels
    Color color = Color::white;
    float intensity = 1.f;
    bool shadows = false; // surfaces behind a shadow caster, seen from the light, get none of it
};

struct PointLight {
    glm::vec3 position{0.f};
    Color color = Color::white;
    float intensity = 1.f;
    float range = 10.f; // no light beyond it
};

// The lights of one view. The forward shader takes up to `MaxPointLights` point lights, the nearest
// to the view first.
struct Lighting {
    static constexpr int MaxPointLights = 8;

    Color ambient{0.35f, 0.35f, 0.38f, 1.f};
    bool hasSun = true;
    DirectionalLight sun;
    std::vector<PointLight> pointLights;
};

} // namespace Engine
