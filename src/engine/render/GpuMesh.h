#pragma once

#include "engine/render/MeshData.h"

#include <memory>

namespace Engine {

// A mesh uploaded to the GPU. Attribute locations, for shaders that draw it:
//   0 position (vec3), 1 normal (vec3), 2 uv (vec2), 3 colour (vec4), 4 joints (uvec4), 5 weights (vec4).
// An attribute the data lacks reads as its constant default (normal 0,0,1; colour white).
class GpuMesh {
public:
    enum Attribute { Position = 0, Normal = 1, Uv = 2, VertexColor = 3, Joints = 4, Weights = 5 };

    static std::unique_ptr<GpuMesh> Upload(const MeshData& data);

    ~GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    // New positions and normals for the same vertices (blend shapes worked out on the CPU);
    // arrays of another length are ignored.
    void UpdatePositions(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals);
    void Draw() const;
    std::size_t vertexCount() const { return vertices; }

private:
    GpuMesh() = default;

    unsigned vao = 0;
    unsigned buffers[7] = {};
    std::size_t vertices = 0;
    std::size_t indexCount = 0;
};

} // namespace Engine
