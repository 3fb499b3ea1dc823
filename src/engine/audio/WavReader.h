#pragma once

#include "engine/audio/DecodeResult.h"
#include "engine/audio/WavData.h"

#include <cstdint>
#include <span>

namespace Engine {

// Reads RIFF WAVE bytes of 16-bit PCM, mono or stereo. Every read is checked against the bytes
// given: chunk sizes are unsigned and bounded by what is left, odd-sized chunks skip their pad
// byte, and samples come only from the data chunk, whole frames only. Anything else (another
// encoding, bit depth or channel count, a chunk running past the end, no format or no data) is a
// failure with its reason, never a partial read.
class WavReader {
public:
    static DecodeResult<WavData> Read(std::span<const std::uint8_t> bytes);

    // The 16-bit signed little-endian sample (low byte first) divided by 32768.
    static float SampleToFloat(std::uint8_t low, std::uint8_t high);
    // The 32-bit little-endian value at `offset`; the caller checks that four bytes are there.
    static std::uint32_t ReadUInt32(std::span<const std::uint8_t> bytes, std::size_t offset);
    static std::uint16_t ReadUInt16(std::span<const std::uint8_t> bytes, std::size_t offset);
};

} // namespace Engine
