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

    ~Faces() {
        if (shapingFont) hb_font_destroy(shapingFont);
        if (shapingFace) hb_face_destroy(shapingFace);
        if (blob) hb_blob_destroy(blob);
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::string name, std::unique_ptr<Faces> faces)
    : fontName(std::move(name)), faces(std::move(faces)) {}

Font::~Font() = default;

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
    if (!read || !Library() ||
        FT_New_Memory_Face(Library(), bytes, static_cast<FT_Long>(faces->data.size()), 0, &faces->face) !=
            0 ||
        !FT_IS_SCALABLE(faces->face)) {
        if (logFailure) ReportOnce(fileName, "Font::Load::Not a readable scalable font: " + path.string());
        return nullptr;
    }
    faces->unitsPerEm = static_cast<float>(faces->face->units_per_EM);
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
    const float scale = pixelSize / faces->unitsPerEm;
    return {faces->face->ascender * scale, faces->face->descender * scale, faces->face->height * scale};
}

std::vector<float> Font::Advances(std::u32string_view text, float pixelSize) const {
    std::vector<float> advances(text.size(), 0.f);
    if (text.empty()) return advances;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        0, static_cast<int>(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(faces->shapingFont, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    const float scale = pixelSize / faces->unitsPerEm;
    for (unsigned i = 0; i < count; ++i)
        if (infos[i].cluster < advances.size()) advances[infos[i].cluster] += positions[i].x_advance * scale;
    hb_buffer_destroy(buffer);
    return advances;
}

float Font::Measure(std::string_view utf8Text, float pixelSize) const {
    float width = 0.f;
    for (float advance : Advances(CodePoints::FromUtf8(utf8Text), pixelSize))
        width += advance;
    return width;
}

} // namespace Engine
