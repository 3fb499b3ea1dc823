/*
 * Runs a camera's picture through a chain of full-screen shader passes. Draw first gathers the
 * effects that yield both a material and a working program, then has the scene drawn into one
 * offscreen picture. The passes swap two pictures between reading and writing, and the last writes
 * to the framebuffer that was bound on entry. Programs are cached by shader name and keyword set,
 * and the two pictures are kept between calls.
 */
#include "engine/render/ImageEffectPass.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/model/ImageEffect.h"
#include "engine/model/ShaderMaterial.h"
#include "engine/render/FullScreenShaders.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <vector>

namespace Engine {

ImageEffectPass::ImageEffectPass() {
    // Core profiles draw only with a vertex array bound, even one without buffers.
    glGenVertexArrays(1, &emptyVertexArray);
}

ImageEffectPass::~ImageEffectPass() {
    glDeleteVertexArrays(1, &emptyVertexArray);
}

const ShaderProgram* ImageEffectPass::ProgramFor(const ShaderMaterial& material) {
    auto key = std::make_pair(material.shader, material.shaderKeywords());
    if (const auto found = programs.find(key); found != programs.end()) return found->second.get();
    // The empty entry goes in before building, so a failed shader stays in the map as null and
    // later calls return it without building or logging again.
    std::unique_ptr<ShaderProgram>& program = programs[key];
    const std::string fragment = FullScreenShaders::FragmentSource(material.shader, material.shaderKeywords());
    if (fragment.empty()) {
        Log::Error("ImageEffectPass::The material '" + material.name + "' names the shader '" + material.shader +
                   "', which does not exist; its camera is drawn without it.");
        return nullptr;
    }
    auto built = ShaderProgram::Build(FullScreenShaders::VertexSource, fragment);
    if (!built.program)
        Log::Error("ImageEffectPass::The shader '" + material.shader + "' did not build: " + built.error);
    program = std::move(built.program);
    return program.get();
}

// The picture is replaced when the size differs, which makes pointers from earlier calls with that
// index invalid.
RenderTarget* ImageEffectPass::Picture(int index, glm::ivec2 size) {
    std::unique_ptr<RenderTarget>& picture = pictures[index];
    if (!picture || picture->size() != size) picture = RenderTarget::Create(size);
    return picture.get();
}

void ImageEffectPass::Draw(const RenderView& view, bool clear, const DrawScene& drawScene) {
    std::vector<std::pair<const ShaderProgram*, const ShaderMaterial*>> passes;
    if (view.camera)
        for (ImageEffect* effect : view.camera->gameObject().GetComponents<ImageEffect>())
            if (effect->isActiveAndEnabled())
                if (const ShaderMaterial* material = effect->OnRenderImage())
                    if (const ShaderProgram* program = ProgramFor(*material)) passes.emplace_back(program, material);
    // No passes, or a picture that could not be created, both lead to drawing the scene straight
    // into the target.
    RenderTarget* source = passes.empty() ? nullptr : Picture(0, view.size);
    RenderTarget* spare = source ? Picture(1, view.size) : nullptr;
    if (!source || !spare) {
        drawScene(view, clear);
        return;
    }
    GLint target = 0;
    // Binding a picture replaces the current framebuffer, so the caller's is noted first for the
    // blit and the last pass.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    source->Bind();
    if (!clear) {
        // A camera drawing over others takes their picture into its effects too.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
        // Only the read binding was changed, so this copies the colour of the camera's rectangle
        // from the target into the picture. Depth and stencil are not copied.
        glBlitFramebuffer(view.origin.x, view.origin.y, view.origin.x + view.size.x, view.origin.y + view.size.y, 0, 0,
                          view.size.x, view.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        source->Bind();
    }
    // The picture is only as large as the view, so a view at 400, 0 in the target is drawn at 0, 0
    // here.
    RenderView offscreen = view;
    offscreen.origin = {0, 0};
    drawScene(offscreen, clear);

    // Each pass must replace every pixel it covers, whatever depth or blending state the scene
    // left behind.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(emptyVertexArray);
    // With two effects, the first reads picture 0 and writes picture 1; after the swap the second
    // reads picture 1 and writes the target. With one, picture 0 goes straight to the target.
    for (std::size_t i = 0; i < passes.size(); ++i) {
        const bool last = i + 1 == passes.size();
        if (last) {
            // This also leaves the caller's framebuffer bound again when Draw returns.
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
            glViewport(view.origin.x, view.origin.y, view.size.x, view.size.y);
        } else {
            spare->Bind();
            glViewport(0, 0, view.size.x, view.size.y);
        }
        const auto& [program, material] = passes[i];
        program->Use();
        program->Set("uSource", 0);
        program->Set("uTexel", glm::vec2(1.f) / glm::vec2(view.size));
        program->Set("uTime", static_cast<float>(Time::time()));
        for (const auto& [name, value] : material->floatParameters()) program->Set(name, value);
        source->texture()->Bind(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        std::swap(source, spare);
    }
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
}

} // namespace Engine
