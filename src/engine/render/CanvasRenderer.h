#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

#include <glm/mat4x4.hpp>

#include <optional>
#include <set>

namespace Engine {

class Camera;
class Canvas;
class GameObject;
class Graphic;
class GlyphAtlas;
class Image;
class QuadBatch;
class SpriteTextures;
class Text;

// Draws the user-interface trees as the toolkit lays them out: each root canvas in sorting order,
// its objects in hierarchy order, images with their pictures and tints, texts from their own
// layout (the same one that measures them), canvas groups' alpha, outlines, and scroll views
// clipped to their viewports.
class CanvasRenderer {
public:
    CanvasRenderer(QuadBatch& batch, GlyphAtlas& glyphs, SpriteTextures& sprites);

    // The screen-space canvases shown through `camera` (those over every camera for none) on a
    // target of `targetSize` pixels showing the whole screen; a camera's are kept to its part.
    void DrawScreenCanvases(glm::ivec2 targetSize, const Camera* camera = nullptr);
    // The world-space canvases, seen through `viewProjection`, depth-tested against the scene.
    void DrawWorldCanvases(const glm::mat4& viewProjection, glm::ivec2 size, glm::ivec2 origin);

private:
    void DrawTree(const GameObject& object, std::optional<Rect> clip);
    void DrawGraphic(const Graphic& graphic, Vector2 offset, const std::optional<Color>& shade);
    void DrawImage(const Image& image, const Rect& rect, const Color& color);
    void DrawText(const Text& text, const Rect& rect, Vector2 offset, const std::optional<Color>& shade);
    std::optional<Rect> ToTarget(const std::optional<Rect>& screenClip) const;

    QuadBatch& batch;
    GlyphAtlas& glyphs;
    SpriteTextures& sprites;
    std::set<const GameObject*> clippers; // viewports met on the way down
    Vector2 targetPerScreen{1.f, 1.f};
    bool clipping = true;
};

} // namespace Engine
