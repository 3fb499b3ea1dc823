#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <map>
#include <memory>
#include <tuple>

namespace Engine {

class Font;
class Texture;

// Glyph pictures of any font and size, rasterised once into one coverage texture. When the texture
// is full it starts over; glyphs looked up before that are then no longer valid.
class GlyphAtlas {
public:
    struct Glyph {
        glm::ivec2 size{0};
        glm::ivec2 bearing{0}; // upper-left corner from the pen: x right, y up
        glm::vec4 uv{0.f};     // u0, v0 (top), u1, v1
        bool empty() const { return size.x == 0 || size.y == 0; }
    };

    static constexpr int Size = 1024;

    GlyphAtlas();
    ~GlyphAtlas();

    // `pixelSize` is rounded to whole pixels.
    const Glyph& Find(const Font& font, unsigned glyph, float pixelSize);
    const Texture& texture() const { return *atlas; }

private:
    void Clear();

    std::unique_ptr<Texture> atlas;
    std::map<std::tuple<const Font*, unsigned, int>, Glyph> glyphs;
    glm::ivec2 pen{1, 1};
    int shelfHeight = 0;
};

} // namespace Engine
