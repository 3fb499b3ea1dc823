#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

// The samples of a 16-bit PCM WAV file, one array per channel (right is empty for mono).
struct WavData {
    int channels = 0;
    int frequency = 0;
    std::size_t sampleCount = 0; // per channel
    std::vector<float> left;
    std::vector<float> right;
};

} // namespace Engine
