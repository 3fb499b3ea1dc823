/*
 * FromMp3Data runs the codec route and, when decoding or reading back the WAV fails, logs the
 * reason and gives the same bytes to FullyManagedMP3. That one's null result is the final failure.
 */
#include "world/Mp3ClipDecoder.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "world/WAV.h"

#include <string>

namespace Velmora {

namespace {

Engine::StaticReset reset{[] { Mp3ClipDecoder::isConverting = false; }};

// Ties the flag to a scope, so each return clears it. It is a flag and not a count: conversions
// must not nest, or the inner one would clear it for the outer.
struct Converting {
    Converting() { Mp3ClipDecoder::isConverting = true; }
    ~Converting() { Mp3ClipDecoder::isConverting = false; }
};

} // namespace

std::vector<std::uint8_t> Mp3ClipDecoder::AudioMemStream(const Engine::Pcm16& waveStream) {
    return Engine::WavWriter::Write(waveStream);
}

Engine::ClipHandle Mp3ClipDecoder::FromMp3Data(std::span<const std::uint8_t> data) {
    // Lives until the function returns, so the flag stays set while the direct decoder works too.
    const Converting converting;
    std::string failure;
    if (auto pcm = Engine::Mp3Decoder::Decode(data)) {
        const WAV wav(AudioMemStream(*pcm.value));
        if (wav.valid()) return Engine::AudioClip::Create("testSound", 1, wav.Frequency, wav.LeftChannel);
        failure = wav.error;
    } else {
        failure = pcm.reason;
    }
    Engine::Log::Info("Mp3ClipDecoder::FromMp3Data::The codec route failed (" + failure +
                      "); trying the direct decoder.");
    return FullyManagedMP3(data);
}

Engine::ClipHandle Mp3ClipDecoder::FullyManagedMP3(std::span<const std::uint8_t> mp3stream) {
    auto decoded = Engine::AudioClipLoader::FromMp3(mp3stream, "s");
    if (decoded) return *decoded.value;
    Engine::Log::Error("Mp3ClipDecoder::FullyManagedMP3::The audio clip failed to load.");
    Engine::Log::Error(decoded.reason);
    return nullptr;
}

} // namespace Velmora
