// WAV files from scenarios and the decoder's in-memory copies: every read stays inside the bytes,
// the walk ends, and what is read back holds exactly its sample count per channel.
#include "engine/audio/WavReader.h"
#include "harness/FuzzTarget.h"

#include <cstdint>
#include <cstdlib>
#include <span>

VELMORA_FUZZ_TARGET(wav_reader) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    const auto read = Engine::WavReader::Read(bytes);
    if (!read) return;
    const Engine::WavData& wav = *read.value;
    if (wav.channels != 1 && wav.channels != 2) std::abort();
    if (wav.left.size() != wav.sampleCount) std::abort();
    if (wav.right.size() != (wav.channels == 2 ? wav.sampleCount : 0)) std::abort();
    if (wav.sampleCount * 2 * static_cast<std::size_t>(wav.channels) > bytes.size()) std::abort();
}
