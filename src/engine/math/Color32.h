#pragma once

#include <cstdint>

namespace Engine {

// A colour in 8 bits per channel, as images and hex texts store it.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

} // namespace Engine
