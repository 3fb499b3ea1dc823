#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

class Collider;

// A collider's surface as world-space triangles, the shape the simulation uses: boxes and meshes
// exactly, spheres and capsules as coarse polyhedra. The face of a triangle (a, b, c) is the side
// cross(b - a, c - a) points to, outwards for closed shapes.
class ColliderTriangles {
public:
    static void Append(const Collider& collider, std::vector<Vector3>& triangles);
};

} // namespace Engine
