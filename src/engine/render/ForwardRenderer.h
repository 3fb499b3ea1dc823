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
class ShadowMap;

// Draws meshes with their materials, lit by one directional light (with shadows when it casts
// them), ambient light and point lights. Submit what a view shows, then Render it: opaque and masked surfaces first, then blended
// ones from back to front. The shader's uniforms, for programs that replace it (skinning):
//   uModel, uViewProjection, uNormalMatrix (mat4), uColor (vec4), uTexture (sampler, unit 0),
//   uHasTexture, uLit, uAlphaCutoff (negative: no cut), uEmission (vec3), uEye, uAmbient,
//   uSunDirection, uSunColor (vec3), uPointCount, uPointPosition[8], uPointColor[8], uPointRange[8],
//   uHasShadow (int), uShadowMap (sampler, unit 1), uShadowMatrix (mat4).
class ForwardRenderer {
public:
    struct Draw {
        const GpuMesh* mesh = nullptr;
        Material material;
        glm::mat4 model{1.f};
        // Draws with this program instead of the renderer's (it must take the same uniforms).
        const ShaderProgram* program = nullptr;
        // Darkens what lies behind it from a sun that casts shadows (opaque and cut-out surfaces).
        bool castsShadow = true;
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
    // This frame's sun shadows on `program`: the map and its matrix, or none.
    void SetShadowUniforms(const ShaderProgram& program) const;
    static void SetDrawUniforms(const ShaderProgram& program, const Draw& draw);

    const ShaderProgram& program() const { return *shader; }

private:
    ForwardRenderer(std::unique_ptr<ShaderProgram> shader, std::unique_ptr<ShadowMap> shadows);
    // Draws the casters into the shadow map; false when the sun casts none this frame.
    bool CastShadows(const RenderView& view, const Lighting& lighting);

    std::unique_ptr<ShaderProgram> shader;
    std::unique_ptr<ShadowMap> shadowMap; // none where the driver refused it: no shadows
    glm::mat4 shadowMatrix{1.f};
    bool shadowed = false;
    std::vector<Draw> draws;
};

} // namespace Engine
