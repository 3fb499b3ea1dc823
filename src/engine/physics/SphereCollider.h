#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A ball of `radius` around `center`; the object's largest scale scales it.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    ColliderShape Shape() const override;
};

} // namespace Engine
