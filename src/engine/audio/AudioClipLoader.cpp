/*
 * Decodes sound bytes and hands them to AudioClip::Create as interleaved float samples. FromFile
 * reads the file and passes it to FromBytes, which picks the WAV reader or the MP3 decoder. A
 * decoder's failure reason is passed on unchanged, so callers can log it.
 */
#include "engine/audio/AudioClipLoader.h"

#include "engine/audio/Mp3Decoder.h"
#include "engine/audio/WavReader.h"

#include <fstream>
#include <iterator>

namespace Engine {

namespace {

ClipHandle FromWav(const WavData& wav, std::string name) {
    std::vector<float> interleaved;
    // sampleCount counts samples per channel, so a stereo clip needs twice that many floats.
    interleaved.reserve(wav.sampleCount * static_cast<std::size_t>(wav.channels));
    for (std::size_t i = 0; i < wav.sampleCount; ++i) {
        interleaved.push_back(wav.left[i]);
        // The right channel is read only for stereo; mono output is the left channel alone.
        if (wav.channels == 2) interleaved.push_back(wav.right[i]);
    }
    return AudioClip::Create(std::move(name), wav.channels, wav.frequency, std::move(interleaved));
}

ClipHandle FromPcm(const Pcm16& pcm, std::string name) {
    std::vector<float> interleaved(pcm.interleaved.size());
    // Scales 16-bit samples to the range from -1 to just under 1: -32768 gives -1, 16384 gives
    // 0.5.
    for (std::size_t i = 0; i < interleaved.size(); ++i) interleaved[i] = static_cast<float>(pcm.interleaved[i]) / 32768.f;
    return AudioClip::Create(std::move(name), pcm.channels, pcm.frequency, std::move(interleaved));
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view id) {
    // The size test comes first, so input shorter than the id is a mismatch and is not read past
    // its end.
    return bytes.size() >= id.size() && std::equal(id.begin(), id.end(), bytes.begin(),
                                                   [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

} // namespace

DecodeResult<ClipHandle> AudioClipLoader::FromBytes(std::span<const std::uint8_t> bytes, std::string name) {
    if (StartsWith(bytes, "RIFF")) {
        auto wav = WavReader::Read(bytes);
        if (!wav) return DecodeResult<ClipHandle>::Failed(wav.reason);
        return DecodeResult<ClipHandle>::Ok(FromWav(*wav.value, std::move(name)));
    }
    // Anything without the RIFF mark is tried as MP3, so an unknown format fails with the MP3
    // decoder's reason.
    return FromMp3(bytes, std::move(name));
}

DecodeResult<ClipHandle> AudioClipLoader::FromMp3(std::span<const std::uint8_t> bytes, std::string name) {
    auto pcm = Mp3Decoder::Decode(bytes);
    if (!pcm) return DecodeResult<ClipHandle>::Failed(pcm.reason);
    return DecodeResult<ClipHandle>::Ok(FromPcm(*pcm.value, std::move(name)));
}

DecodeResult<ClipHandle> AudioClipLoader::FromFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return DecodeResult<ClipHandle>::Failed("cannot read " + path.string());
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return FromBytes(bytes, path.stem().string());
}

} // namespace Engine
