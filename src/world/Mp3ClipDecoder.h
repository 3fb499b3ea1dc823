#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Pcm16.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Velmora {

// Turns MP3 bytes into a clip: first decoded to PCM, written as an in-memory WAV file and read back
// (a mono clip of the first channel), else through the direct decoder (every channel). The scenario
// loader waits while isConverting is set; it is cleared on every way out.
class Mp3ClipDecoder {
public:
    inline static bool isConverting = false;

    // None when neither route can decode the bytes.
    static Engine::ClipHandle FromMp3Data(std::span<const std::uint8_t> data);
    // A whole WAV file of the PCM samples.
    static std::vector<std::uint8_t> AudioMemStream(const Engine::Pcm16& waveStream);
    static Engine::ClipHandle FullyManagedMP3(std::span<const std::uint8_t> mp3stream);
};

} // namespace Velmora
