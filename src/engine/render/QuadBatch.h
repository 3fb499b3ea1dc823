#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class ShaderProgram;
class Texture;

// Textured, tinted quads and lines, alpha-blended in the order given: the user interface, text and
// the line and marker overlay. Positions go through the matrix set with Begin; quads without a
// texture are plain colour. A clip rectangle (target pixels) cuts what follows until it changes.
class QuadBatch {
public:
    static std::unique_ptr<QuadBatch> Create(std::string& error);
    ~QuadBatch();

    // Draws onto `size` pixels from `origin` of the target (clip rectangles are in the target's
    // pixels); `depthTest` for overlays inside a 3D view.
    void Begin(const glm::mat4& transform, glm::ivec2 size, bool depthTest = false, glm::ivec2 origin = {0, 0});
    // Corners in order: lower left, lower right, upper right, upper left. `uv` is u0, v0 (top), u1, v1.
    void Quad(const glm::vec3 (&corners)[4], const Color& color, const Texture* texture = nullptr,
              const glm::vec4& uv = {0.f, 0.f, 1.f, 1.f});
    void Rectangle(const Rect& rect, const Color& color, const Texture* texture = nullptr,
                   const glm::vec4& uv = {0.f, 0.f, 1.f, 1.f});
    void Line(const glm::vec3& from, const glm::vec3& to, const Color& color);
    void SetClip(std::optional<Rect> clip);
    // Draws what is pending.
    void Flush();

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 uv;
        glm::vec4 color;
    };
    enum class Primitive { Triangles, Lines };

    QuadBatch(std::unique_ptr<ShaderProgram> program, std::unique_ptr<Texture> white);
    void Switch(Primitive primitive, const Texture* texture);

    std::unique_ptr<ShaderProgram> program;
    std::unique_ptr<Texture> white;
    unsigned vao = 0;
    unsigned vbo = 0;
    std::vector<Vertex> vertices;
    Primitive primitive = Primitive::Triangles;
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    glm::mat4 transform{1.f};
    glm::ivec2 targetOrigin{0, 0};
    glm::ivec2 targetSize{1, 1};
    bool depthTest = false;
};

} // namespace Engine
