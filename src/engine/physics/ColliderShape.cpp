/*
 * Builds capsule descriptions and scales them for both the simulated shape and its triangles, so
 * the two agree.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {

ColliderShape ColliderShape::Capsule(const Vector3& center, float radius, float height, int direction) {
    ColliderShape shape;
    shape.kind = Kind::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
}

ColliderShape::ScaledCapsule ColliderShape::Scaled(const Vector3& scale) const {
    const int axis = std::clamp(direction, 0, 2);
    float across = 0.f;
    // With y as the axis, a scale of (2, 3, 1) turns radius 0.5 into 1 and height 2 into 6.
    for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, std::abs(scale[i]));
    return {axis, radius * across, height * std::abs(scale[axis])};
}

} // namespace Engine
