#pragma once

#include "engine/audio/Pcm16.h"

#include <cstdint>
#include <vector>

namespace Engine {

// A whole RIFF WAVE file (16-bit PCM) holding the given samples.
class WavWriter {
public:
    static std::vector<std::uint8_t> Write(const Pcm16& pcm);
};

} // namespace Engine
