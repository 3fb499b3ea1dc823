#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

// The geometry of a collider in its object's space before the object's scale, handed to the
// physics world that builds the simulated shape.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center{0.f};
    Vector3 size{1.f};      // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2.f;     // capsule, end to end
    int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
    const std::vector<Vector3>* triangles = nullptr; // mesh: three corners per triangle

    static ColliderShape Capsule(const Vector3& center, float radius, float height, int direction);
    // A capsule's axis (0..2), radius and end-to-end height at an object scale: the largest scale
    // across the axis widens it, the scale along the axis lengthens it.
    struct ScaledCapsule {
        int axis;
        float radius;
        float height;
    };
    ScaledCapsule Scaled(const Vector3& scale) const;
};

} // namespace Engine
