/*
 * Wraps an OpenGL texture from creation to deletion. FromImage builds on Empty, which allocates
 * storage, and Update, which uploads pixels; the filter choice decides whether mipmaps exist and
 * must be rebuilt after each upload. Creating, updating or refiltering binds the texture to
 * whichever unit is active and leaves it there.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>

namespace Engine {

namespace {
GLenum PixelFormat(Texture::Format format) {
    return format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}
} // namespace

// Row 0 of the data is at v = 0: pictures, glyphs and model textures all address their top row
// with v = 0.
std::unique_ptr<Texture> Texture::FromImage(const PixelImage& image, Filter filter) {
    auto texture = Empty(image.width, image.height, Format::Rgba, filter);
    texture->Update(0, 0, image.width, image.height, image.rgba.data());
    return texture;
}

std::unique_ptr<Texture> Texture::Empty(int width, int height, Format format, Filter filter) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are tightly packed: a one-channel row 5 pixels wide takes 5 bytes, but the default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == Format::Rgba ? GL_RGBA8 : GL_R8, width, height, 0,
                 PixelFormat(format), GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Coverage) {
        // A stored byte of 128 is sampled as (1, 1, 1, 0.5), so shaders need no separate case for
        // coverage.
        const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    std::unique_ptr<Texture> texture(new Texture(id, width, height, format));
    // A new texture's default minifying filter expects mipmaps; without this call, a texture with
    // level 0 alone would be incomplete.
    texture->SetFilter(filter);
    return texture;
}

Texture::Texture(unsigned texture, int width, int height, Format format)
    : texture(texture), w(width), h(height), format(format) {}

Texture::~Texture() {
    glDeleteTextures(1, &texture);
}

void Texture::Update(int x, int y, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(format), GL_UNSIGNED_BYTE, pixels);
    // The upload changes level 0 only, so smaller levels would still show the old pixels.
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::SetFilter(Filter filter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    hasMipmaps = filter == Filter::Mipmapped;
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == Filter::Nearest ? GL_NEAREST
                    : hasMipmaps              ? GL_LINEAR_MIPMAP_LINEAR
                                              : GL_LINEAR);
    // Magnifying reads level 0 alone, so Mipmapped uses plain linear here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR);
}

// The given unit stays active afterwards, so the next texture bind lands on it too.
void Texture::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

} // namespace Engine
