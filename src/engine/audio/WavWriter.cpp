/*
 * Builds the file in memory as a 44-byte header followed by the samples, with each number written
 * low byte first.
 */
#include "engine/audio/WavWriter.h"

#include <string_view>

namespace Engine {

namespace {

void Put(std::vector<std::uint8_t>& out, std::string_view id) {
    out.insert(out.end(), id.begin(), id.end());
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> WavWriter::Write(const Pcm16& pcm) {
    const auto dataBytes = static_cast<std::uint32_t>(pcm.interleaved.size() * 2);
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    const auto rate = static_cast<std::uint32_t>(pcm.frequency);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    Put(out, "RIFF");
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // header make 36. Two stereo frames add 8, giving 44.
    PutLittleEndian(out, 36 + dataBytes, 4);
    Put(out, "WAVE");
    Put(out, "fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, channels, 2);
    PutLittleEndian(out, rate, 4);
    // Bytes per second: 44100 Hz in stereo gives 44100 * 2 * 2 = 176400.
    PutLittleEndian(out, rate * channels * 2, 4);
    PutLittleEndian(out, channels * 2, 2);
    PutLittleEndian(out, 16, 2);
    Put(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    // Negative samples keep their bit pattern: -2 is 0xFFFE, written as FE then FF.
    for (std::int16_t sample : pcm.interleaved) PutLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

} // namespace Engine
