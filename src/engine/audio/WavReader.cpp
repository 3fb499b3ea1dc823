/*
 * Turns the bytes of a WAV file into float samples by walking its chunks in order. Read checks the
 * file header, then steps from chunk to chunk: a format chunk is validated by ReadFormat and
 * remembered, the data chunk ends the walk and goes to Samples, and other chunks are skipped. The
 * format must therefore come before the data. The little-endian helpers do no bounds checks, so
 * their callers establish the size first.
 */
#include "engine/audio/WavReader.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

namespace {

bool HasId(std::span<const std::uint8_t> bytes, std::size_t offset, std::string_view id) {
    // Subtracting only after the offset is known to be inside keeps the unsigned difference from
    // wrapping.
    if (offset > bytes.size() || bytes.size() - offset < id.size()) return false;
    for (std::size_t i = 0; i < id.size(); ++i)
        if (bytes[offset + i] != static_cast<std::uint8_t>(id[i])) return false;
    return true;
}

struct Format {
    int channels = 0;
    int frequency = 0;
};

DecodeResult<Format> ReadFormat(std::span<const std::uint8_t> body) {
    // The last field read below is the two bytes at offset 14, so 16 bytes cover every read.
    if (body.size() < 16) return DecodeResult<Format>::Failed("the format chunk is shorter than 16 bytes");
    const std::uint16_t encoding = WavReader::ReadUInt16(body, 0);
    const std::uint16_t channels = WavReader::ReadUInt16(body, 2);
    const std::uint32_t frequency = WavReader::ReadUInt32(body, 4);
    const std::uint16_t bits = WavReader::ReadUInt16(body, 14);
    if (encoding != 1) return DecodeResult<Format>::Failed("not PCM (encoding " + std::to_string(encoding) + ")");
    if (bits != 16) return DecodeResult<Format>::Failed(std::to_string(bits) + "-bit samples, not 16-bit");
    if (channels != 1 && channels != 2)
        return DecodeResult<Format>::Failed(std::to_string(channels) + " channels, not mono or stereo");
    // The upper limit also guarantees that the rate fits the int it is cast to below.
    if (frequency == 0 || frequency > 768000)
        return DecodeResult<Format>::Failed("sample rate " + std::to_string(frequency) + " out of range");
    return DecodeResult<Format>::Ok({channels, static_cast<int>(frequency)});
}

WavData Samples(const Format& format, std::span<const std::uint8_t> data) {
    WavData wav;
    wav.channels = format.channels;
    wav.frequency = format.frequency;
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(format.channels);
    // The division drops an incomplete last frame: 10 bytes of stereo, at 4 bytes a frame, give 2
    // samples per channel and leave 2 bytes unread.
    wav.sampleCount = data.size() / frameBytes;
    wav.left.resize(wav.sampleCount);
    if (format.channels == 2) wav.right.resize(wav.sampleCount);
    for (std::size_t i = 0; i < wav.sampleCount; ++i) {
        const std::size_t at = i * frameBytes;
        wav.left[i] = WavReader::SampleToFloat(data[at], data[at + 1]);
        if (format.channels == 2) wav.right[i] = WavReader::SampleToFloat(data[at + 2], data[at + 3]);
    }
    return wav;
}

} // namespace

float WavReader::SampleToFloat(std::uint8_t low, std::uint8_t high) {
    // The bytes are joined unsigned and then reinterpreted as signed: low 0x00 with high 0x80 is
    // -32768, which gives -1, and 0xFF with 0x7F is 32767, just under 1.
    const auto value = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    return static_cast<float>(value) / 32768.f;
}

std::uint32_t WavReader::ReadUInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // Each byte is widened before its shift, since a byte of 0x80 or more moved up by 24 as a
    // plain int would reach the sign bit.
    return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[offset + 2]) << 16 | static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
}

std::uint16_t WavReader::ReadUInt16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

DecodeResult<WavData> WavReader::Read(std::span<const std::uint8_t> bytes) {
    // The second check also proves that at least 12 bytes exist, so the subtraction in the loop
    // cannot wrap at the first chunk.
    if (!HasId(bytes, 0, "RIFF") || !HasId(bytes, 8, "WAVE"))
        return DecodeResult<WavData>::Failed("not a RIFF WAVE file");
    std::optional<Format> format;
    std::size_t pos = 12;
    // Each step moves forward by at least the 8 header bytes, so the walk ends.
    while (bytes.size() - pos >= 8) {
        const std::uint32_t size = ReadUInt32(bytes, pos + 4);
        const std::size_t body = pos + 8;
        const std::size_t left = bytes.size() - body;
        if (HasId(bytes, pos, "data")) {
            if (!format) return DecodeResult<WavData>::Failed("the data chunk comes before the format chunk");
            // A data chunk cut short (or with an unknown size) gives the whole frames that are there.
            return DecodeResult<WavData>::Ok(Samples(*format, bytes.subspan(body, std::min<std::size_t>(size, left))));
        }
        // Tested after the data case, which accepts a short body. For other chunks it keeps pos
        // from passing the end, on which the unsigned loop condition depends.
        if (size > left) return DecodeResult<WavData>::Failed("a chunk runs past the end of the file");
        if (HasId(bytes, pos, "fmt ")) {
            auto read = ReadFormat(bytes.subspan(body, size));
            if (!read) return DecodeResult<WavData>::Failed(read.reason);
            // If several format chunks precede the data, the last one applies.
            format = read.value;
        }
        pos = body + size;
        if (size % 2 == 1 && pos < bytes.size()) ++pos; // RIFF pads odd chunks to an even size
    }
    return DecodeResult<WavData>::Failed(format ? "no data chunk" : "no format chunk");
}

} // namespace Engine
