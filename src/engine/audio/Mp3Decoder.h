#pragma once

#include "engine/audio/DecodeResult.h"
#include "engine/audio/Pcm16.h"

#include <cstdint>
#include <span>

namespace Engine {

// MP3 bytes to 16-bit PCM through libmpg123, entirely in memory. Bytes that hold no frame, and a
// stream whose rate or channel count changes part-way, are failures.
class Mp3Decoder {
public:
    static DecodeResult<Pcm16> Decode(std::span<const std::uint8_t> bytes);
};

} // namespace Engine
