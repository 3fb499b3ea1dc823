/*
 * Turns PNG or JPEG bytes into RGBA pixels with stb_image, whose code is compiled in here as
 * static functions without file access. Decode asks for the dimensions first and decodes only what
 * fits the limits, so an oversized picture costs no pixel memory.
 */
#include "scenario/Picture.h"

#include <climits>

#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_FAILURE_USERMSG
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace Velmora {

std::optional<Picture> Picture::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // stb_image takes the length as an int, so a longer buffer could not be passed whole.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = bytes.empty() ? "empty file" : "file too large";
        return std::nullopt;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    // Multiplied in 64 bits so that large sides cannot overflow. 4096 x 4096 x 4 is exactly 64 MB
    // and passes; 8192 x 8192 fits the side limit but needs 256 MB and is refused.
    const std::uint64_t pixelBytes =
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
    if (width > MaxSide || height > MaxSide || pixelBytes > MaxPixelBytes) {
        error = "the picture is " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels, more than the " + std::to_string(MaxSide) + " pixels a side and " +
                std::to_string(MaxPixelBytes >> 20) + " MB of pixels a picture may have";
        return std::nullopt;
    }
    // Four channels are forced whatever the file holds, which the copy's size below relies on;
    // `channels` reports the file's own count.
    stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                             &channels, STBI_rgb_alpha);
    if (!decoded) {
        error = stbi_failure_reason();
        return std::nullopt;
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(decoded, decoded + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(decoded);
    return picture;
}

} // namespace Velmora
