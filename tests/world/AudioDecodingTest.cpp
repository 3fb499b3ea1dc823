/*
 * Builds WAV files byte by byte in memory and checks what the WAV reader makes of them, then
 * decodes a real MP3 clip from the source tree. Append writes little-endian numbers, Chunk and
 * Format wrap them as RIFF chunks, Riff joins the chunks into a file, and Cut and WithSize damage
 * finished bytes. Good and broken files run through one table and the same expectations, so a
 * refusal is checked as closely as a success.
 */
#include "engine/core/Log.h"
#include "support/EngineTest.h"
#include "world/Mp3ClipDecoder.h"
#include "world/WAV.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace Velmora;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low `width` bytes of value, lowest first: 24000 is 0x5DC0, so two bytes come out as
// C0 5D. The width must not exceed 4, since shifting a 32-bit value by 32 or more is undefined.
void Append(Bytes& out, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A chunk with its header; odd bodies get their pad byte unless told otherwise.
Bytes Chunk(const char* id, const Bytes& body, bool pad = true) {
    Bytes out(id, id + 4);
    // The size counts the body alone; the pad byte added below is left out of it, as RIFF has it.
    Append(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (pad && body.size() % 2 == 1) out.push_back(0);
    return out;
}

// The body is 16 bytes, 24 with the chunk header. For 24000 Hz stereo at 16 bits the byte rate is
// 24000 * 2 * 16 / 8 = 96000 and a frame is 2 * 16 / 8 = 4 bytes.
Bytes Format(int encoding, int channels, int rate, int bits) {
    Bytes body;
    Append(body, static_cast<std::uint32_t>(encoding), 2);
    Append(body, static_cast<std::uint32_t>(channels), 2);
    Append(body, static_cast<std::uint32_t>(rate), 4);
    Append(body, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Append(body, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Append(body, static_cast<std::uint32_t>(bits), 2);
    return Chunk("fmt ", body);
}

Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
    Bytes out{'R', 'I', 'F', 'F'};
    // Counts the WAVE tag and the chunks, but not the eight bytes of RIFF and the size itself.
    Append(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes Silence(std::size_t bytes) {
    return Bytes(bytes, 0);
}

// Shortens the bytes and leaves the sizes in the headers as they were, so they promise more than
// is there.
Bytes Cut(Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// Overwrites bytes 4 to 7, the size field, and leaves the body alone; the chunk must hold at least
// those eight bytes. A size of 0xFFFFFFFF would wrap a 32-bit offset it was added to.
Bytes WithSize(Bytes chunk, std::uint32_t size) {
    for (int i = 0; i < 4; ++i) chunk[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (8 * i));
    return chunk;
}

TEST(WavTest, ReadsSixteenBitPcmAndRefusesEverythingElseWithoutReadingPastTheEnd) {
    const Bytes mono = Format(1, 1, 24000, 16);
    const Bytes stereo = Format(1, 2, 24000, 16);
    // The sound of a file with one format chunk starts at 12 + 24 + 8 = 44. Cutting at 44 + 10
    // thus leaves ten data bytes, two stereo frames of four bytes and two bytes to drop; cutting
    // at 40 leaves half of the data chunk's header.
    const struct {
        const char* what;
        Bytes file;
        int channels; // 0: refused
        // Counted per channel: 48000 bytes of 16-bit stereo are 12000 samples.
        int samples;
    } cases[] = {
        {"mono, 48000 data bytes", Riff({mono, Chunk("data", Silence(48000))}), 1, 24000},
        {"stereo, 48000 data bytes", Riff({stereo, Chunk("data", Silence(48000))}), 2, 12000},
        {"a LIST chunk between format and data", Riff({mono, Chunk("LIST", Silence(10)), Chunk("data", Silence(8))}), 1, 4},
        {"an odd chunk with its pad byte", Riff({mono, Chunk("junk", Silence(3)), Chunk("data", Silence(8))}), 1, 4},
        {"a chunk after the data is not sound", Riff({mono, Chunk("data", Silence(8)), Chunk("LIST", Silence(40))}), 1, 4},
        {"a data chunk cut short gives its whole frames", Cut(Riff({stereo, Chunk("data", Silence(40))}), 44 + 10), 2, 2},
        {"an odd byte at the end of the data", Riff({mono, Chunk("data", Silence(9), false)}), 1, 4},
        {"no samples", Riff({mono, Chunk("data", {})}), 1, 0},
        {"empty", {}, 0, 0},
        {"not RIFF", Bytes(64, 'x'), 0, 0},
        {"only the RIFF header", Cut(Riff({}), 12), 0, 0},
        {"8-bit samples", Riff({Format(1, 1, 8000, 8), Chunk("data", Silence(8))}), 0, 0},
        {"float samples", Riff({Format(3, 1, 8000, 32), Chunk("data", Silence(8))}), 0, 0},
        {"three channels", Riff({Format(1, 3, 8000, 16), Chunk("data", Silence(12))}), 0, 0},
        {"a zero sample rate", Riff({Format(1, 1, 0, 16), Chunk("data", Silence(8))}), 0, 0},
        {"a short format chunk", Riff({Chunk("fmt ", Silence(6)), Chunk("data", Silence(8))}), 0, 0},
        {"data before the format", Riff({Chunk("data", Silence(8)), mono}), 0, 0},
        {"no data chunk", Riff({mono}), 0, 0},
        {"no format chunk", Riff({Chunk("LIST", Silence(4))}), 0, 0},
        {"a chunk size past the end", Riff({mono, WithSize(Chunk("LIST", Silence(4)), 0xFFFFFFFFu)}), 0, 0},
        {"a format size past the end", Riff({WithSize(mono, 0x7FFFFFF0u)}), 0, 0},
        {"a header cut inside a chunk header", Cut(Riff({mono, Chunk("data", Silence(8))}), 40), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WAV wav(c.file);
        EXPECT_EQ(wav.valid(), c.channels != 0) << wav.error;
        EXPECT_EQ(wav.ChannelCount, c.channels);
        EXPECT_EQ(wav.SampleCount, c.samples);
        EXPECT_EQ(wav.LeftChannel.size(), static_cast<std::size_t>(c.samples));
        EXPECT_EQ(wav.RightChannel.has_value(), c.channels == 2);
        // The accepted files all use 24000 Hz. For a refused one the lines above already ask for
        // zero counts and no right channel.
        if (c.channels != 0) {
            EXPECT_EQ(wav.Frequency, 24000);
        }
    }
}

TEST(WavTest, SamplesAreSignedLittleEndianOverTwoToTheFifteenth) {
    // Two frames, left before right: 0x8000 is -32768 and gives -1, 0x7FFF gives 32767 / 32768,
    // 0x4000 is 16384 and gives 0.5. Dividing by a power of two is exact here, so the floats are
    // compared without a tolerance.
    const WAV wav(Riff({Format(1, 2, 8000, 16), Chunk("data", {0x00, 0x80, 0xFF, 0x7F, 0x00, 0x40, 0x00, 0x00})}));
    ASSERT_TRUE(wav.valid()) << wav.error;
    EXPECT_EQ(wav.LeftChannel, (std::vector<float>{-1.f, 0.5f}));
    EXPECT_EQ(*wav.RightChannel, (std::vector<float>{32767.f / 32768.f, 0.f}));
    EXPECT_EQ(wav.ToString(),
              "[WAV: LeftChannel=float[2], RightChannel=float[2], ChannelCount=2, SampleCount=2, Frequency=8000]");
    EXPECT_EQ(WAV::bytesToInt(Bytes{1, 2, 3, 4}, 0), 0x04030201);
    EXPECT_EQ(WAV::bytesToInt(Bytes{1, 2, 3, 4}, 1), 0); // fewer than four bytes left
}

class Mp3ClipDecoderTest : public Testing::EngineTest {};

TEST_F(Mp3ClipDecoderTest, DecodesThroughTheInMemoryWavToAMonoClipAndClearsTheFlagOnEveryWayOut) {
    std::ifstream in(SourcePath("data/sounds/Win1.mp3"), std::ios::binary);
    const Bytes mp3{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto clip = Mp3ClipDecoder::FromMp3Data(mp3);
    // A clip file that could not be opened gives empty bytes and ends the test here, before clip
    // is dereferenced.
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "testSound");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 16000);
    EXPECT_NEAR(clip->length(), 1.2f, 0.03f);
    EXPECT_FALSE(Mp3ClipDecoder::isConverting);

    // No bytes, bytes that are no MP3, and the first 100 bytes of the good clip. The flag is
    // static, so one left set by a failed decode would still stand in the next round.
    for (const Bytes& broken : {Bytes{}, Bytes(5000, 0x55), Cut(mp3, 100)}) {
        EXPECT_FALSE(Mp3ClipDecoder::FromMp3Data(broken));
        EXPECT_FALSE(Mp3ClipDecoder::isConverting);
    }
    EXPECT_TRUE(logs.Contains("Mp3ClipDecoder::FullyManagedMP3::The audio clip failed to load.", Engine::LogLevel::Error));
}

} // namespace
