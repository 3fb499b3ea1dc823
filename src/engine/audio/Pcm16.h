#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

// Interleaved signed 16-bit samples with their layout.
struct Pcm16 {
    int channels = 0;
    int frequency = 0;
    std::vector<std::int16_t> interleaved;
};

} // namespace Engine
