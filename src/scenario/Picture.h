#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora {

// A decoded picture: 8-bit RGBA pixels, row by row from the top.
class Picture {
public:
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> pixels;

    // A few hundred kilobytes of file can announce gigabytes of pixels: larger pictures are refused
    // before they are decoded.
    static constexpr std::int32_t MaxSide = 8192;
    static constexpr std::uint64_t MaxPixelBytes = 64ull << 20;

    // PNG or JPEG bytes; nothing when they are not a picture of either kind or would decode to more
    // than the limits above, with the reason in `error`.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

} // namespace Velmora
