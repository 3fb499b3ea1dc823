#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/model/LightType.h"

namespace Engine {

// A light of the scene. A directional light shines along its object's forward and, with
// `shadows`, casts them; a point light shines from its object's position out to `range` metres.
// Switching the component off puts the light out.
class Light : public Behaviour {
public:
    LightType type = LightType::Point;
    Color color = Color::white;
    float intensity = 1.f;
    float range = 10.f;
    bool shadows = false;
};

} // namespace Engine
