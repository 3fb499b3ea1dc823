#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box of `size` around `center`, scaled with its object.
class BoxCollider final : public Collider {
public:
    Vector3 size{1.f};

    ColliderShape Shape() const override;
};

} // namespace Engine
