/*
 * Copies a mesh's arrays into OpenGL buffers and records their layout in a vertex array object, so
 * that drawing needs only that object bound. Upload gives a buffer to each attribute whose length
 * matches the positions and leaves the others disabled. UpdatePositions later rewrites positions
 * and normals in place, while the vertex and index counts stay as uploaded. All of it, destruction
 * included, needs a current OpenGL context.
 */
#include "engine/render/GpuMesh.h"

#include <epoxy/gl.h>

namespace Engine {

namespace {
// The attribute locations 0 to 5 double as slots in the buffer array, and the indices take the
// seventh.
constexpr int IndexBuffer = 6;

// The attribute layout is stored in whichever vertex array is bound, so the mesh's own must be
// bound before this call.
template <typename T>
void FloatAttribute(GLuint buffer, GLuint location, const std::vector<T>& values, int components) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, 0, nullptr);
}
} // namespace

std::unique_ptr<GpuMesh> GpuMesh::Upload(const MeshData& data) {
    std::unique_ptr<GpuMesh> mesh(new GpuMesh());
    mesh->vertices = data.positions.size();
    mesh->indexCount = data.indices.size();
    glGenVertexArrays(1, &mesh->vao);
    glBindVertexArray(mesh->vao);
    glGenBuffers(7, mesh->buffers);
    // An array of the wrong length counts as missing, since the GPU would otherwise read past its
    // end.
    const auto sized = [&](const auto& values) { return !values.empty() && values.size() == data.positions.size(); };
    FloatAttribute(mesh->buffers[Position], Position, data.positions, 3);
    if (sized(data.normals))
        FloatAttribute(mesh->buffers[Normal], Normal, data.normals, 3);
    else
        glVertexAttrib3f(Normal, 0.f, 0.f, 1.f);
    if (sized(data.uvs)) FloatAttribute(mesh->buffers[Uv], Uv, data.uvs, 2);
    if (sized(data.colors))
        FloatAttribute(mesh->buffers[VertexColor], VertexColor, data.colors, 4);
    else
        glVertexAttrib4f(VertexColor, 1.f, 1.f, 1.f, 1.f);
    if (sized(data.joints)) {
        glBindBuffer(GL_ARRAY_BUFFER, mesh->buffers[Joints]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.joints.size() * sizeof(glm::uvec4)),
                     data.joints.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(Joints);
        // The integer form keeps joint indices as integers for a uvec4 input; the ordinary call
        // would convert them to floats.
        glVertexAttribIPointer(Joints, 4, GL_UNSIGNED_INT, 0, nullptr);
    }
    if (sized(data.weights)) FloatAttribute(mesh->buffers[Weights], Weights, data.weights, 4);
    if (!data.indices.empty()) {
        // The vertex array remembers the element buffer binding, so this must come before it is
        // unbound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->buffers[IndexBuffer]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
    }
    glBindVertexArray(0);
    return mesh;
}

GpuMesh::~GpuMesh() {
    glDeleteBuffers(7, buffers);
    glDeleteVertexArrays(1, &vao);
}

void GpuMesh::UpdatePositions(const std::vector<glm::vec3>& positions, const std::vector<glm::vec3>& normals) {
    if (positions.size() == vertices) {
        glBindBuffer(GL_ARRAY_BUFFER, buffers[Position]);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(positions.size() * sizeof(glm::vec3)),
                        positions.data());
    }
    if (normals.size() == vertices) {
        // Positions reuse storage and layout set at upload, but normals go through FloatAttribute,
        // which also enables the attribute. A mesh uploaded without normals therefore gains them
        // here.
        glBindVertexArray(vao);
        FloatAttribute(buffers[Normal], Normal, normals, 3);
        glBindVertexArray(0);
    }
}

void GpuMesh::Draw() const {
    glBindVertexArray(vao);
    if (indexCount > 0)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
    else
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices));
    glBindVertexArray(0);
}

} // namespace Engine
