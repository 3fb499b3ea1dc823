#pragma once

#include "engine/physics/Collider.h"

#include <vector>

namespace Engine {

// A surface of triangles in its object's space: three corners per triangle, counter-clockwise
// seen from the side the surface faces. Scene data lists the corners; a model may set them.
class MeshCollider final : public Collider {
public:
    std::vector<Vector3> triangles;

    ColliderShape Shape() const override;
};

} // namespace Engine
