/*
 * Builds a framebuffer from a colour texture and a depth-stencil renderbuffer, and copies pixels
 * back into pictures. Creating or reading a target ends with the window's framebuffer bound, not
 * the one bound before, so a caller in the middle of drawing elsewhere must bind its target again.
 */
#include "engine/render/RenderTarget.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace Engine {

std::unique_ptr<RenderTarget> RenderTarget::Create(glm::ivec2 size) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
    // Checked before any GL object is made, so this exit has nothing to release.
    if (size.x < 1 || size.y < 1 || size.x > largest || size.y > largest) return nullptr;
    std::shared_ptr<Texture> color = Texture::Empty(size.x, size.y, Texture::Format::Rgba);
    GLuint framebuffer = 0;
    GLuint depth = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->id(), 0);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    // Depth and stencil share one packed buffer, hence the combined attachment point.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The two raw names have no owner yet and must be deleted by hand; the texture goes with its
    // shared pointer.
    if (!complete) {
        glDeleteRenderbuffers(1, &depth);
        glDeleteFramebuffers(1, &framebuffer);
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(framebuffer, depth, std::move(color), size));
}

RenderTarget::RenderTarget(unsigned framebuffer, unsigned depth, std::shared_ptr<Texture> color, glm::ivec2 size)
    : framebuffer(framebuffer), depthStencil(depth), color(std::move(color)), extent(size) {}

// The colour texture is shared, so it can outlive the framebuffer while someone still holds it.
RenderTarget::~RenderTarget() {
    glDeleteRenderbuffers(1, &depthStencil);
    glDeleteFramebuffers(1, &framebuffer);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

void RenderTarget::BindWindow() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads from the lower left corner of the bound framebuffer, then swaps rows from both ends
// towards the middle: with 5 rows, 0 trades with 4 and 1 with 3, while row 2 stays.
PixelImage RenderTarget::ReadBound(glm::ivec2 size) {
    PixelImage image;
    image.width = size.x;
    image.height = size.y;
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(size.y));
    // Rows must be packed without padding to match `row`: under an alignment of 8, a row of 3
    // pixels would take 16 bytes instead of 12 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL reads from the bottom row up.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y + 1)),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(size.y - 1 - y)));
    return image;
}

PixelImage RenderTarget::Read() const {
    Bind();
    PixelImage image = ReadBound(extent);
    BindWindow();
    return image;
}

} // namespace Engine
