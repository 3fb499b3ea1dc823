#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace Engine {

// A triangle mesh in memory, before upload. Every array other than `positions` is optional: empty,
// or one entry per position. `uvs` address a picture's top row with v = 0.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<glm::vec4> colors;
    // Skinning: four joint indices and weights per vertex.
    std::vector<glm::uvec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<std::uint32_t> indices; // triangles; empty draws the positions in order

    // Flat normals from the triangles, for meshes made without them.
    void ComputeNormals();
    // An axis-aligned box of `size` around the origin, with normals and uvs.
    static MeshData Box(const glm::vec3& size);
    // A quad in the x-y plane facing -z, of `size` around the origin.
    static MeshData Quad(const glm::vec2& size);
};

} // namespace Engine
