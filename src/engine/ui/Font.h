#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Vertical measures of a font at one pixel size; the descender is negative (below the baseline).
struct FontMetrics {
    float ascender = 0.f;
    float descender = 0.f;
    float lineHeight = 0.f;
};

// One glyph of a shaped run: which character (cluster) it belongs to and where it goes, in pixels.
struct ShapedGlyph {
    unsigned glyph = 0;
    std::size_t cluster = 0;
    float advance = 0.f;
    float xOffset = 0.f;
    float yOffset = 0.f; // up from the baseline
};

// A glyph's coverage picture; `left` and `top` place its upper-left corner from the pen position
// (top is up from the baseline).
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<unsigned char> coverage; // rows from the top
};

// A font file from the shipped "fonts" folder, measured with its own glyph advances and kerning.
// Fonts are loaded once and shared; measuring works without a window.
class Font {
public:
    static constexpr std::string_view DefaultName = "DejaVuSans";

    // `name` is the file name without ".ttf". With `bold` the "-Bold" face is taken when it exists,
    // else the regular one. A missing or unreadable font is logged and gives nothing.
    static std::shared_ptr<const Font> Load(std::string_view name, bool bold = false);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& name() const { return fontName; }
    FontMetrics Metrics(float pixelSize) const;

    // One advance per character of `text`, from shaping the whole run (kerning and ligatures
    // applied); a character merged into the glyph of the one before it gets 0.
    std::vector<float> Advances(std::u32string_view text, float pixelSize) const;
    float Measure(std::string_view utf8Text, float pixelSize) const;

    // The glyphs the same shaping gives, for drawing what was measured.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, float pixelSize) const;
    // Empty for a glyph without ink (a blank) or one the font cannot draw.
    GlyphBitmap Rasterize(unsigned glyph, float pixelSize) const;

private:
    struct Faces;
    Font(std::string name, std::unique_ptr<Faces> faces);
    static std::shared_ptr<const Font> Open(const std::string& fileName, bool logFailure);

    std::string fontName;
    std::unique_ptr<Faces> faces;
};

} // namespace Engine
