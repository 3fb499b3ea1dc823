#pragma once

#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>

#include <memory>

namespace Engine {

// An offscreen framebuffer: a colour texture (which meshes and images may then show) and a
// depth-stencil buffer. Bind it, draw, and read it back or sample its texture. Drawing puts the
// bottom row at v = 0 of the texture, the other way up from pictures.
class RenderTarget {
public:
    // Null when the driver refuses the size.
    static std::unique_ptr<RenderTarget> Create(glm::ivec2 size);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Bind() const;
    // Back to the window's framebuffer.
    static void BindWindow();
    // The pixels of whatever framebuffer is bound, rows from the top.
    static PixelImage ReadBound(glm::ivec2 size);

    PixelImage Read() const;
    glm::ivec2 size() const { return extent; }
    const std::shared_ptr<Texture>& texture() const { return color; }

private:
    RenderTarget(unsigned framebuffer, unsigned depth, std::shared_ptr<Texture> color, glm::ivec2 size);

    unsigned framebuffer;
    unsigned depthStencil;
    std::shared_ptr<Texture> color;
    glm::ivec2 extent;
};

} // namespace Engine
