/*
 * Packs rasterised glyphs into one square texture in rows, called shelves here, filled left to
 * right and top to bottom. Find answers from the map when it can; otherwise it rasterises, copies
 * the picture in at the pen and moves the pen on. The map, the pen and the shelf height describe
 * the texture's contents, so Clear resets them together with the pixels.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Engine {

GlyphAtlas::GlyphAtlas() : atlas(Texture::Empty(Size, Size, Texture::Format::Coverage)) {
    Clear();
}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Clear() {
    glyphs.clear();
    const std::vector<unsigned char> blank(static_cast<std::size_t>(Size) * Size, 0);
    atlas->Update(0, 0, Size, Size, blank.data());
    pen = {1, 1};
    shelfHeight = 0;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(const Font& font, unsigned glyph, float pixelSize) {
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    const auto key = std::make_tuple(&font, glyph, size);
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    const GlyphBitmap bitmap = font.Rasterize(glyph, static_cast<float>(size));
    Glyph placed;
    // Blank or oversized glyphs skip placement but are still stored with size zero, so they are
    // not rasterised again.
    if (bitmap.width > 0 && bitmap.height > 0 && bitmap.width < Size - 2 && bitmap.height < Size - 2) {
        // One blank pixel between glyphs keeps linear filtering from bleeding.
        if (pen.x + bitmap.width + 1 > Size) pen = {1, pen.y + shelfHeight + 1}, shelfHeight = 0;
        // After Clear the pen is at 1, 1 and a side is at most 1021, so 1 + 1021 + 1 = 1023 fits
        // and the second call cannot clear again.
        if (pen.y + bitmap.height + 1 > Size) {
            Clear();
            return Find(font, glyph, pixelSize);
        }
        atlas->Update(pen.x, pen.y, bitmap.width, bitmap.height, bitmap.coverage.data());
        placed.size = {bitmap.width, bitmap.height};
        placed.bearing = {bitmap.left, bitmap.top};
        const float scale = 1.f / static_cast<float>(Size);
        placed.uv = {pen.x * scale, pen.y * scale, (pen.x + bitmap.width) * scale, (pen.y + bitmap.height) * scale};
        pen.x += bitmap.width + 1;
        shelfHeight = std::max(shelfHeight, bitmap.height);
    }
    return glyphs.emplace(key, placed).first->second;
}

} // namespace Engine
