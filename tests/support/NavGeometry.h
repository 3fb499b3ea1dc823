#pragma once

#include "engine/navigation/TriangleSoup.h"

#include <vector>

namespace Testing {

// A level floor from (x0, z0) to (x1, z1) at height y, as two triangles.
inline void AddFloor(Engine::TriangleSoup& soup, float x0, float z0, float x1, float z1, float y = 0.f) {
    soup.AddTriangle({x0, y, z0}, {x1, y, z0}, {x1, y, z1});
    soup.AddTriangle({x0, y, z0}, {x1, y, z1}, {x0, y, z1});
}

// An axis-aligned box, as one more solid.
inline void AddBox(std::vector<Engine::TriangleSoup>& solids, const Engine::Vector3& center, const Engine::Vector3& size) {
    Engine::TriangleSoup& soup = solids.emplace_back();
    const Engine::Vector3 h = size * 0.5f;
    auto corner = [&](int i) {
        return center + Engine::Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z);
    };
    const int faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& f : faces) {
        soup.AddTriangle(corner(f[0]), corner(f[1]), corner(f[2]));
        soup.AddTriangle(corner(f[0]), corner(f[2]), corner(f[3]));
    }
}

} // namespace Testing
