/*
 * Draws a frame by handing the same view to a chain of renderers in a fixed order. Draw clears the
 * whole target once, then sends each camera's view through the image effects, which call back into
 * DrawView for the scene itself. DrawView collects meshes and lights from the scene sources,
 * renders them, and lays lines and world canvases on top. The line list is only read here, so
 * several targets can show the same lines until EndFrame empties it.
 */
#include "engine/render/FrameRenderer.h"

#include "engine/core/RenderQuality.h"
#include "engine/render/CameraViews.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/ImageEffectPass.h"
#include "engine/render/LineRendererDrawing.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

namespace Engine {

std::unique_ptr<FrameRenderer> FrameRenderer::Create(std::string& error) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<FrameRenderer> frame(new FrameRenderer());
    frame->forwardRenderer = ForwardRenderer::Create(error);
    if (!frame->forwardRenderer) return nullptr;
    frame->quadBatch = QuadBatch::Create(error);
    if (!frame->quadBatch) return nullptr;
    frame->glyphAtlas = std::make_unique<GlyphAtlas>();
    frame->spriteTextures = std::make_unique<SpriteTextures>();
    // Members are destroyed in reverse order of declaration, so the canvas renderer goes before
    // the three objects it is given here.
    frame->canvasRenderer =
        std::make_unique<CanvasRenderer>(*frame->quadBatch, *frame->glyphAtlas, *frame->spriteTextures);
    frame->imageEffects = std::make_unique<ImageEffectPass>();
    return frame;
}

FrameRenderer::~FrameRenderer() = default;

void FrameRenderer::AddSceneSource(SceneSource source) {
    sources.push_back(std::move(source));
}

void FrameRenderer::DrawView(const RenderView& view, bool clear) {
    // Fresh for each view, so lights added for one camera do not pile up in the next.
    Lighting lighting;
    for (const SceneSource& source : sources)
        source(*forwardRenderer, lighting, view);
    // This waits until the sources have run, since any of them may add point lights.
    if (RenderQuality::maximumShaderLod() < RenderQuality::PointLightShaderLod) lighting.pointLights.clear();
    forwardRenderer->Render(view, lighting, clear);
    quadBatch->Begin(view.viewProjection(), view.size, true, view.origin);
    for (const LineDrawing::Segment& segment : lineDrawing.segments())
        quadBatch->Line(segment.from, segment.to, segment.color);
    DrawLineRenderers(*quadBatch, view.eye);
    // The canvas renderer was built on this same batch, so the lines are flushed before it draws.
    quadBatch->Flush();
    canvasRenderer->DrawWorldCanvases(view.viewProjection(), view.size, view.origin);
}

void FrameRenderer::Draw(glm::ivec2 targetSize) {
    glViewport(0, 0, targetSize.x, targetSize.y);
    glClearColor(backgroundColor.r, backgroundColor.g, backgroundColor.b, backgroundColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    bool first = true;
    for (const RenderView& view : CameraViews(targetSize)) {
        imageEffects->Draw(view, first, [this](const RenderView& shown, bool clear) { DrawView(shown, clear); });
        canvasRenderer->DrawScreenCanvases(targetSize, view.camera);
        first = false;
    }
    canvasRenderer->DrawScreenCanvases(targetSize);
}

} // namespace Engine
