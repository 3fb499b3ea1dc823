#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A capsule `height` metres from end to end along `direction` (0 x, 1 y, 2 z) around `center`.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2.f;
    int direction = 1;

    ColliderShape Shape() const override;
};

} // namespace Engine
