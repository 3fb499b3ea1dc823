#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

// Triangles in world space: corner positions and three indices per triangle.
struct TriangleSoup {
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    void AddTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {first, first + 1, first + 2});
    }
    // Three corners per triangle, in order.
    void AddCorners(const std::vector<Vector3>& corners) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) AddTriangle(corners[i], corners[i + 1], corners[i + 2]);
    }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

} // namespace Engine
