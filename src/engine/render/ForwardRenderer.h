#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/RenderView.h"

#include <glm/mat4x4.hpp>

#include <memory>
#include <vector>

namespace Engine {

class GpuMesh;
class ShaderProgram;

// Draws meshes with their materials, lit by one directional light, ambient light and point
// lights. Submit what a view shows, then Render it: opaque and masked surfaces first, then blended
// ones from back to front. The shader's uniforms, for programs that replace it (skinning):
//   uModel, uViewProjection, uNormalMatrix (mat4), uColor (vec4), uTexture (sampler, unit 0),
//   uHasTexture, uLit, uAlphaCutoff (negative: no cut), uEmission (vec3), uEye, uAmbient,
//   uSunDirection, uSunColor (vec3), uPointCount, uPointPosition[8], uPointColor[8], uPointRange[8].
class ForwardRenderer {
public:
    struct Draw {
        const GpuMesh* mesh = nullptr;
        Material material;
        glm::mat4 model{1.f};
        // Draws with this program instead of the renderer's (it must take the same uniforms).
        const ShaderProgram* program = nullptr;
    };

    // Needs the current OpenGL context; the shader is built once. Null with `error` on failure.
    static std::unique_ptr<ForwardRenderer> Create(std::string& error);
    ~ForwardRenderer();

    void Submit(Draw draw);
    // Draws what was submitted into the bound framebuffer and forgets it. Clears colour and depth
    // first unless `clear` is false (a second camera drawing over the first).
    void Render(const RenderView& view, const Lighting& lighting, bool clear = true);
    // Sets the view's and lights' uniforms on `program`, for programs drawing outside Submit.
    static void SetFrameUniforms(const ShaderProgram& program, const RenderView& view, const Lighting& lighting);
    static void SetDrawUniforms(const ShaderProgram& program, const Draw& draw);

    const ShaderProgram& program() const { return *shader; }

private:
    explicit ForwardRenderer(std::unique_ptr<ShaderProgram> shader);

    std::unique_ptr<ShaderProgram> shader;
    std::vector<Draw> draws;
};

} // namespace Engine
