#pragma once

#include "engine/render/PixelImage.h"

#include <memory>

namespace Engine {

// A 2D OpenGL texture, RGBA8 or one coverage channel (R8, read as white with that alpha).
class Texture {
public:
    enum class Format { Rgba, Coverage };
    enum class Filter { Nearest, Linear, Mipmapped };

    // Rows from the top, as PixelImage keeps them.
    static std::unique_ptr<Texture> FromImage(const PixelImage& image, Filter filter = Filter::Linear);
    static std::unique_ptr<Texture> Empty(int width, int height, Format format, Filter filter = Filter::Linear);

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces a region; `pixels` has the texture's format, rows from the top of the region.
    void Update(int x, int y, int width, int height, const void* pixels);
    void SetFilter(Filter filter);
    void Bind(int unit) const;

    int width() const { return w; }
    int height() const { return h; }
    unsigned id() const { return texture; }

private:
    Texture(unsigned texture, int width, int height, Format format);

    unsigned texture;
    int w;
    int h;
    Format format;
    bool hasMipmaps = false;
};

} // namespace Engine
