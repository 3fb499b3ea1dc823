/*
 * Builds simple meshes on the CPU and derives normals for those that lack them. Box and Quad fill
 * positions, normals, uvs and indices with matching lengths, so the result can be uploaded as it
 * is. ComputeNormals works from positions and indices alone and replaces any normals already
 * there.
 */
#include "engine/render/MeshData.h"

#include <glm/geometric.hpp>

#include <array>

namespace Engine {

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), glm::vec3(0.f));
    const std::size_t count = indices.empty() ? positions.size() : indices.size();
    const auto index = [&](std::size_t i) { return indices.empty() ? i : static_cast<std::size_t>(indices[i]); };
    // One or two entries left over after the last full triangle are ignored, and a triangle with
    // an index out of range adds nothing.
    for (std::size_t i = 0; i + 2 < count; i += 3) {
        const std::size_t a = index(i), b = index(i + 1), c = index(i + 2);
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The cross product is left unnormalised: its length is twice the triangle's area, so
        // larger faces weigh more where triangles share a vertex. Unshared vertices keep their own
        // face's normal.
        const glm::vec3 face = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    // Unused vertices and those with only degenerate triangles sum to zero, which cannot be
    // normalised, so they point up.
    for (glm::vec3& normal : normals)
        normal = glm::length(normal) > 0.f ? glm::normalize(normal) : glm::vec3(0.f, 1.f, 0.f);
}

MeshData MeshData::Box(const glm::vec3& size) {
    MeshData mesh;
    const glm::vec3 half = size * 0.5f;
    // Each face: its normal and the two axes spanning it, wound counter-clockwise seen from outside.
    const std::array<std::array<glm::vec3, 3>, 6> faces{{
        {glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0)},
        {glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0)},
        {glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1)},
        {glm::vec3(0, -1, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)},
        {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)},
        {glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0)},
    }};
    for (const auto& [normal, u, v] : faces) {
        // Every face has its own four vertices, because a shared corner could hold only one normal
        // and uv. That makes 24 vertices and 36 indices.
        const auto first = static_cast<std::uint32_t>(mesh.positions.size());
        const std::array<glm::vec2, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (const glm::vec2& corner : corners) {
            // For size 2,4,6 the first corner of the +x face is 1,-1,1 before scaling by the half
            // size 1,2,3, giving 1,-2,3.
            mesh.positions.push_back((normal + u * corner.x + v * corner.y) * half);
            mesh.normals.push_back(normal);
            mesh.uvs.push_back({(corner.x + 1.f) * 0.5f, (1.f - corner.y) * 0.5f});
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return mesh;
}

MeshData MeshData::Quad(const glm::vec2& size) {
    MeshData mesh;
    const glm::vec2 half = size * 0.5f;
    mesh.positions = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
    mesh.normals.assign(4, glm::vec3(0, 0, -1));
    mesh.uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

} // namespace Engine
