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

    // PNG or JPEG bytes; nothing when they are not a picture of either kind, with the reason in `error`.
    static std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

} // namespace Velmora
