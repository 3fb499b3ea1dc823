#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/LineDrawing.h"
#include "engine/render/RenderView.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class CanvasRenderer;
class ForwardRenderer;
class GlyphAtlas;
class ImageEffectPass;
class QuadBatch;
class SpriteTextures;

// One drawn frame of the current World: for each enabled camera in depth order, the scene's meshes
// (from the scene sources), the lines and markers, the line renderers and the world-space canvases,
// through the camera's image effects when it has any, then the screen-space canvases shown through
// it; then the other screen-space canvases over everything. Draws into whatever framebuffer is bound, so the same
// frame goes to the window, to a capture at any size, or to a texture.
class FrameRenderer {
public:
    // Adds what a view shows to the renderer: meshes to submit and lights to add.
    using SceneSource = std::function<void(ForwardRenderer& renderer, Lighting& lighting, const RenderView& view)>;

    // Needs the current OpenGL context. Null with `error` when a shader does not build.
    static std::unique_ptr<FrameRenderer> Create(std::string& error);
    ~FrameRenderer();

    void AddSceneSource(SceneSource source);
    LineDrawing& lines() { return lineDrawing; }
    ForwardRenderer& forward() { return *forwardRenderer; }
    QuadBatch& quads() { return *quadBatch; }
    SpriteTextures& sprites() { return *spriteTextures; }

    // Draws the frame onto `targetSize` pixels, which show the whole screen.
    void Draw(glm::ivec2 targetSize);
    // Draws one view of the scene, lines and world canvases (no screen canvases) into the bound
    // framebuffer: a camera's picture for a texture.
    void DrawView(const RenderView& view, bool clear);
    // The lines are kept until this is called, once the frame's every target is drawn.
    void EndFrame() { lineDrawing.Clear(); }

    Color backgroundColor{0.f, 0.f, 0.f, 1.f}; // behind the user interface when no camera draws

private:
    FrameRenderer() = default;

    std::unique_ptr<ForwardRenderer> forwardRenderer;
    std::unique_ptr<QuadBatch> quadBatch;
    std::unique_ptr<GlyphAtlas> glyphAtlas;
    std::unique_ptr<SpriteTextures> spriteTextures;
    std::unique_ptr<CanvasRenderer> canvasRenderer;
    std::unique_ptr<ImageEffectPass> imageEffects;
    std::vector<SceneSource> sources;
    LineDrawing lineDrawing;
};

} // namespace Engine
