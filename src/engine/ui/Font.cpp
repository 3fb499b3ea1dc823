/*
 * Loads font files, shapes text with HarfBuzz and draws glyphs with FreeType. Load picks a file
 * name, and Open fills the cache with a Font whose Faces holds both libraries' handles over one
 * byte buffer. Advances and Shape run the same ShapeRun and scale its font units to pixels, so
 * measured and drawn text agree; Measure adds up Advances. Rasterize takes the glyph numbers that
 * Shape returns.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SafePath.h"
#include "engine/ui/CodePoints.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

namespace Engine {

namespace {
// The library outlives every face: faces are released before it at exit and on reset.
FT_Library Library() {
    // Runs once. A failed start leaves null here for good, and Open then refuses each font it has
    // not cached.
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) Log::Error("Font::Library::FreeType could not start");
        return created;
    }();
    return library;
}

std::map<std::string, std::shared_ptr<const Font>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const Font>, std::less<>> cache;
    return cache;
}

// Each missing font is reported once, not on every layout of every label that names it.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

void ReportOnce(const std::string& fileName, const std::string& line) {
    if (Reported().insert(fileName).second) Log::Error(line);
}

StaticReset reset{[] {
    Cache().clear();
    Reported().clear();
}};
} // namespace

struct Font::Faces {
    std::vector<char> data; // both faces read from this buffer
    FT_Face face = nullptr;
    hb_blob_t* blob = nullptr;
    hb_face_t* shapingFace = nullptr;
    hb_font_t* shapingFont = nullptr;
    float unitsPerEm = 1.f;

    // The body runs before the members are destroyed, so the buffer is still there while the
    // handles that read it close. The null checks let a half-filled object from a failed Open be
    // destroyed.
    ~Faces() {
        if (shapingFont) hb_font_destroy(shapingFont);
        if (shapingFace) hb_face_destroy(shapingFace);
        if (blob) hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::string name, std::unique_ptr<Faces> faces)
    : fontName(std::move(name)), faces(std::move(faces)) {}

// Defined here, where Faces is complete; unique_ptr cannot delete an incomplete type.
Font::~Font() = default;

// For DejaVuSans in bold, DejaVuSans-Bold is tried without logging, then DejaVuSans with it. The
// name is checked first because Open builds a path from it.
std::shared_ptr<const Font> Font::Load(std::string_view name, bool bold) {
    if (!SafePath::IsSafeName(name)) {
        ReportOnce(std::string(name), "Font::Load::Not a font name: " + std::string(name));
        return nullptr;
    }
    if (bold)
        if (auto boldFont = Open(std::string(name) + "-Bold", false)) return boldFont;
    return Open(std::string(name), true);
}

std::shared_ptr<const Font> Font::Open(const std::string& fileName, bool logFailure) {
    if (auto found = Cache().find(fileName); found != Cache().end()) return found->second;
    const auto path = DataFolder::ContentRoot() / "fonts" / (fileName + ".ttf");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (logFailure) ReportOnce(fileName, "Font::Load::No font file " + path.string());
        return nullptr;
    }
    auto faces = std::make_unique<Faces>();
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec) faces->data.resize(static_cast<std::size_t>(size));
    const bool read = !ec && in.read(faces->data.data(), static_cast<std::streamsize>(faces->data.size()));
    const auto* bytes = reinterpret_cast<const FT_Byte*>(faces->data.data());
    // The order matters: parsing needs the bytes and the library, and FT_IS_SCALABLE needs an
    // opened face. On return, the Faces destructor closes whatever was opened.
    if (!read || !Library() ||
        FT_New_Memory_Face(Library(), bytes, static_cast<FT_Long>(faces->data.size()), 0, &faces->face) !=
            0 ||
        !FT_IS_SCALABLE(faces->face)) {
        if (logFailure) ReportOnce(fileName, "Font::Load::Not a readable scalable font: " + path.string());
        return nullptr;
    }
    faces->unitsPerEm = static_cast<float>(faces->face->units_per_EM);
    // Read-only mode makes HarfBuzz use the buffer in place, so data must not be resized from here
    // on. Moving the unique_ptr below does not move the buffer.
    faces->blob = hb_blob_create(faces->data.data(), static_cast<unsigned>(faces->data.size()),
                                 HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    faces->shapingFace = hb_face_create(faces->blob, 0);
    faces->shapingFont = hb_font_create(faces->shapingFace);
    // Shaping happens in font units; callers scale to their pixel size.
    hb_font_set_scale(faces->shapingFont, faces->face->units_per_EM, faces->face->units_per_EM);
    std::shared_ptr<const Font> font(new Font(fileName, std::move(faces)));
    Cache().emplace(fileName, font);
    return font;
}

FontMetrics Font::Metrics(float pixelSize) const {
    // At 2048 units per em and 16 pixels the scale is 1/128, so an ascender of 1900 units becomes
    // about 14.8 pixels.
    const float scale = pixelSize / faces->unitsPerEm;
    return {faces->face->ascender * scale, faces->face->descender * scale, faces->face->height * scale};
}

namespace {
// Shapes left to right in font units, one cluster per character.
template <typename Each> void ShapeRun(hb_font_t* font, std::u32string_view text, Each each) {
    hb_buffer_t* buffer = hb_buffer_create();
    // Lets a combining mark keep its own index as its cluster; the default level would merge it
    // with its base character.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        0, static_cast<int>(text.size()));
    // The guess below fills only what is unset, so setting the direction first keeps it left to
    // right while script and language are guessed.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    for (unsigned i = 0; i < count; ++i)
        each(infos[i], positions[i]);
    hb_buffer_destroy(buffer);
}
} // namespace

std::vector<float> Font::Advances(std::u32string_view text, float pixelSize) const {
    std::vector<float> advances(text.size(), 0.f);
    if (text.empty()) return advances;
    const float scale = pixelSize / faces->unitsPerEm;
    ShapeRun(faces->shapingFont, text, [&](const hb_glyph_info_t& info, const hb_glyph_position_t& position) {
        // Adds, since one character can produce several glyphs. If two characters form one
        // ligature, its glyph has the first one's cluster, so the second keeps 0.
        if (info.cluster < advances.size()) advances[info.cluster] += position.x_advance * scale;
    });
    return advances;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, float pixelSize) const {
    std::vector<ShapedGlyph> glyphs;
    if (text.empty()) return glyphs;
    const float scale = pixelSize / faces->unitsPerEm;
    ShapeRun(faces->shapingFont, text, [&](const hb_glyph_info_t& info, const hb_glyph_position_t& position) {
        // After shaping, codepoint holds a glyph index of this font, not a Unicode value.
        glyphs.push_back({info.codepoint, info.cluster, position.x_advance * scale, position.x_offset * scale,
                          position.y_offset * scale});
    });
    return glyphs;
}

GlyphBitmap Font::Rasterize(unsigned glyph, float pixelSize) const {
    GlyphBitmap bitmap;
    FT_Face face = faces->face;
    // FreeType takes the size in 1/64 points, and at 72 dpi one point is one pixel: 16 pixels
    // become 1024. The size stays on the shared face, so each call has to set its own.
    if (FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(pixelSize * 64.f), 72, 72) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return bitmap;
    const FT_Bitmap& rendered = face->glyph->bitmap;
    bitmap.width = static_cast<int>(rendered.width);
    bitmap.height = static_cast<int>(rendered.rows);
    bitmap.left = face->glyph->bitmap_left;
    bitmap.top = face->glyph->bitmap_top;
    bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    for (int row = 0; row < bitmap.height; ++row) {
        // pitch is the byte distance between rows and may differ from the width, so rows are
        // copied one by one into a tightly packed picture.
        const unsigned char* source = rendered.buffer + static_cast<std::ptrdiff_t>(row) * rendered.pitch;
        std::copy(source, source + bitmap.width,
                  bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width);
    }
    return bitmap;
}

float Font::Measure(std::string_view utf8Text, float pixelSize) const {
    float width = 0.f;
    for (float advance : Advances(CodePoints::FromUtf8(utf8Text), pixelSize))
        width += advance;
    return width;
}

} // namespace Engine
