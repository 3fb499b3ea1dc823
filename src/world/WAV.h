#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Velmora {

// The 16-bit PCM samples of a whole WAV file, mono or stereo. Bytes that are not such a file give
// no samples and say why in `error`.
class WAV {
public:
    std::vector<float> LeftChannel;
    std::optional<std::vector<float>> RightChannel;
    int ChannelCount = 0;
    int SampleCount = 0;
    int Frequency = 0;
    std::string error;

    explicit WAV(std::span<const std::uint8_t> wav);
    bool valid() const { return error.empty(); }
    std::string ToString() const;

    static float bytesToFloat(std::uint8_t firstByte, std::uint8_t secondByte);
    // The little-endian value at `offset`; 0 when fewer than four bytes are left there.
    static std::int32_t bytesToInt(std::span<const std::uint8_t> bytes, std::size_t offset);
};

} // namespace Velmora
