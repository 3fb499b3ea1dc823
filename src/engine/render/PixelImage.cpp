/*
 * Converts pictures between PNG data and RGBA bytes in memory, with stb doing the coding and
 * AtomicFile the disk access. stb is built without its own file functions, so both directions hold
 * the whole encoded file in a string. A failure at either stage ends the call with a message in
 * `error`.
 */
#include "engine/render/PixelImage.h"

#include "engine/io/AtomicFile.h"

#include <climits>

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBIW_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

Color32 PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes per pixel, row after row: in a picture 4 wide, (1, 2) starts at byte (2 * 4 + 1)
    // * 4 = 36. This relies on `rgba` holding width * height * 4 bytes.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

std::optional<PixelImage> PixelImage::LoadPng(const std::filesystem::path& path, std::string& error) {
    const std::optional<std::string> bytes = AtomicFile::Read(path);
    if (!bytes) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    // stb takes the length as an int, so a larger size would not survive the cast below.
    if (bytes->size() > INT_MAX) {
        error = path.string() + " is too large";
        return std::nullopt;
    }
    PixelImage image;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file stores: a PNG without alpha comes back with
    // alpha 255, and `channels` merely receives the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                             static_cast<int>(bytes->size()), &image.width, &image.height,
                                             &channels, 4);
    if (!decoded) {
        error = path.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    image.rgba.assign(decoded, decoded + static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    stbi_image_free(decoded);
    return image;
}

bool PixelImage::WritePng(const std::filesystem::path& path, std::string& error) const {
    std::string encoded;
    // stb calls this through a plain function pointer, so it can capture nothing and gets the
    // string as `context`.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (width <= 0 || height <= 0 ||
        !stbi_write_png_to_func(append, &encoded, width, height, 4, rgba.data(), width * 4)) {
        error = "the picture could not be encoded";
        return false;
    }
    if (!AtomicFile::Write(path, encoded)) {
        error = "could not write " + path.string();
        return false;
    }
    return true;
}

} // namespace Engine
