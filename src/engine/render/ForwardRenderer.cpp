/*
 * Draws the submitted meshes for one view with OpenGL. Submit queues draws, and Render casts the
 * sun's shadows from that queue, sets up the view's part of the target, draws solid surfaces and
 * then blended ones, and empties the queue. The shadow flag and matrix written at the start of
 * Render are what SetShadowUniforms sends to each program. Frame uniforms go out when the program
 * changes, draw uniforms for every mesh.
 */
#include "engine/render/ForwardRenderer.h"

#include "engine/render/ForwardShader.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <string>

namespace Engine {

namespace {
glm::vec3 Rgb(const Color& color, float intensity = 1.f) {
    return glm::vec3(color.r, color.g, color.b) * intensity;
}

std::vector<PointLight> NearestPointLights(const Lighting& lighting, const glm::vec3& eye) {
    // Sorted as a copy, since the lighting is shared and const. Lights at equal distance keep
    // their order, and the farthest are dropped beyond the limit the shader's fixed arrays impose.
    std::vector<PointLight> lights = lighting.pointLights;
    std::stable_sort(lights.begin(), lights.end(), [&](const PointLight& a, const PointLight& b) {
        return glm::distance(a.position, eye) < glm::distance(b.position, eye);
    });
    if (lights.size() > Lighting::MaxPointLights) lights.resize(Lighting::MaxPointLights);
    return lights;
}
} // namespace

std::unique_ptr<ForwardRenderer> ForwardRenderer::Create(std::string& error) {
    auto built = ShaderProgram::Build(ForwardShader::VertexSource(), ForwardShader::FragmentSource());
    if (!built.program) {
        error = "the forward shader did not build: " + built.error;
        return nullptr;
    }
    // Only a failed shader is fatal; without a shadow map CastShadows returns false and the scene
    // is drawn unshadowed.
    return std::unique_ptr<ForwardRenderer>(new ForwardRenderer(std::move(built.program), ShadowMap::Create()));
}

ForwardRenderer::ForwardRenderer(std::unique_ptr<ShaderProgram> shader, std::unique_ptr<ShadowMap> shadows)
    : shader(std::move(shader)), shadowMap(std::move(shadows)) {}
// Defined here, where the shader and shadow map types are complete, as unique_ptr needs to delete
// them.
ForwardRenderer::~ForwardRenderer() = default;

void ForwardRenderer::Submit(Draw draw) {
    // Dropping null meshes here lets CastShadows and Render dereference the mesh unchecked.
    if (draw.mesh) draws.push_back(std::move(draw));
}

void ForwardRenderer::SetFrameUniforms(const ShaderProgram& program, const RenderView& view,
                                       const Lighting& lighting) {
    program.Use();
    program.Set("uViewProjection", view.viewProjection());
    program.Set("uEye", view.eye);
    program.Set("uAmbient", Rgb(lighting.ambient));
    program.Set("uSunDirection", lighting.sun.direction);
    // A black sun removes the sun's term in the shader without a separate switch.
    program.Set("uSunColor", lighting.hasSun ? Rgb(lighting.sun.color, lighting.sun.intensity) : glm::vec3(0.f));
    const std::vector<PointLight> points = NearestPointLights(lighting, view.eye);
    program.Set("uPointCount", static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string index = "[" + std::to_string(i) + "]";
        program.Set("uPointPosition" + index, points[i].position);
        program.Set("uPointColor" + index, Rgb(points[i].color, points[i].intensity));
        // The shader divides by the range, so it must not be zero.
        program.Set("uPointRange" + index, std::max(points[i].range, 1e-3f));
    }
    program.Set("uTexture", 0);
}

void ForwardRenderer::SetShadowUniforms(const ShaderProgram& program) const {
    program.Set("uHasShadow", shadowed ? 1 : 0);
    // Unit 1 matches BindDepth in CastShadows; unit 0 belongs to the material's texture.
    program.Set("uShadowMap", 1);
    program.Set("uShadowMatrix", shadowMatrix);
}

bool ForwardRenderer::CastShadows(const RenderView& view, const Lighting& lighting) {
    if (!shadowMap || !lighting.hasSun || !lighting.sun.shadows) return false;
    shadowMatrix = ShadowMap::SunViewProjection(lighting.sun.direction, view.eye);
    shadowMap->Begin(shadowMatrix);
    for (const Draw& draw : draws)
        if (draw.castsShadow && draw.material.alphaMode != Material::AlphaMode::Blend) shadowMap->Cast(*draw.mesh, draw.model);
    shadowMap->End();
    shadowMap->BindDepth(1);
    return true;
}

void ForwardRenderer::SetDrawUniforms(const ShaderProgram& program, const Draw& draw) {
    const Material& material = draw.material;
    program.Set("uModel", draw.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
    // halves a normal's x. The shader normalises the length afterwards.
    program.Set("uNormalMatrix", glm::mat4(glm::transpose(glm::inverse(glm::mat3(draw.model)))));
    program.Set("uColor", glm::vec4(material.color.r, material.color.g, material.color.b, material.color.a));
    program.Set("uHasTexture", material.texture ? 1 : 0);
    if (material.texture) material.texture->Bind(0);
    program.Set("uLit", material.lit ? 1 : 0);
    // The shader cuts only for a cutoff of zero or more, so -1 turns the test off.
    program.Set("uAlphaCutoff", material.alphaMode == Material::AlphaMode::Mask ? material.alphaCutoff : -1.f);
    program.Set("uEmission", Rgb(material.emission));
}

void ForwardRenderer::Render(const RenderView& view, const Lighting& lighting, bool clear) {
    // Shadows come first, so the viewport and depth state set below hold for the view whatever the
    // shadow pass used.
    shadowed = CastShadows(view, lighting);
    glViewport(view.origin.x, view.origin.y, view.size.x, view.size.y);
    // Clearing keeps to the view's own part of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(view.origin.x, view.origin.y, view.size.x, view.size.y);
    if (clear) {
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, view.clearColor.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // The colours of the earlier view stay, but its depths would wrongly hide this view's
        // surfaces.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);

    const auto blended = [](const Draw& draw) { return draw.material.alphaMode == Material::AlphaMode::Blend; };
    auto firstBlended = std::stable_partition(draws.begin(), draws.end(), [&](const Draw& d) { return !blended(d); });
    // Distance runs from the eye to the model's origin, its fourth column, not to the nearest
    // surface.
    const auto depth = [&](const Draw& draw) { return glm::distance(glm::vec3(draw.model[3]), view.eye); };
    std::stable_sort(firstBlended, draws.end(), [&](const Draw& a, const Draw& b) { return depth(a) > depth(b); });

    const ShaderProgram* bound = nullptr;
    for (auto it = draws.begin(); it != draws.end(); ++it) {
        const bool blend = it >= firstBlended;
        if (blend) {
            glEnable(GL_BLEND);
            // Alpha has its own factors so that coverage builds up: 0.5 over 0.5 gives 0.75, where
            // the colour factors would give 0.5.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            // Blended surfaces are still depth-tested but write no depth, so they cannot hide one
            // another.
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        const ShaderProgram& program = it->program ? *it->program : *shader;
        if (&program != bound) {
            // This also makes the program current, which SetDrawUniforms relies on.
            SetFrameUniforms(program, view, lighting);
            SetShadowUniforms(program);
            bound = &program;
        }
        SetDrawUniforms(program, *it);
        it->mesh->Draw();
    }
    // glClear obeys the depth mask, so leaving it off would stop the next depth clear from
    // working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    draws.clear();
}

} // namespace Engine
