/*
 * Holds the decoded channels of a WAV file and offers small byte conversions, leaving the parsing
 * to Engine::WavReader.
 */
#include "world/WAV.h"

#include "engine/audio/WavReader.h"

namespace Velmora {

WAV::WAV(std::span<const std::uint8_t> wav) {
    auto read = Engine::WavReader::Read(wav);
    // A failed read leaves the counts at 0 and the channels empty; valid() relies on the reason
    // stored here.
    if (!read) {
        error = read.reason;
        return;
    }
    Engine::WavData& data = *read.value;
    ChannelCount = data.channels;
    Frequency = data.frequency;
    SampleCount = static_cast<int>(data.sampleCount);
    LeftChannel = std::move(data.left);
    // Mono leaves RightChannel without a value, which ToString prints as "none".
    if (ChannelCount == 2) RightChannel = std::move(data.right);
}

std::string WAV::ToString() const {
    const auto array = [](const std::vector<float>& samples) {
        return "float[" + std::to_string(samples.size()) + "]";
    };
    return "[WAV: LeftChannel=" + array(LeftChannel) +
           ", RightChannel=" + (RightChannel ? array(*RightChannel) : "none") +
           ", ChannelCount=" + std::to_string(ChannelCount) + ", SampleCount=" + std::to_string(SampleCount) +
           ", Frequency=" + std::to_string(Frequency) + "]";
}

float WAV::bytesToFloat(std::uint8_t firstByte, std::uint8_t secondByte) {
    return Engine::WavReader::SampleToFloat(firstByte, secondByte);
}

std::int32_t WAV::bytesToInt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // The offset is compared first because the subtraction is unsigned: 3 bytes at offset 4 would
    // wrap to a huge remainder.
    if (offset > bytes.size() || bytes.size() - offset < 4) return 0;
    return static_cast<std::int32_t>(Engine::WavReader::ReadUInt32(bytes, offset));
}

} // namespace Velmora
