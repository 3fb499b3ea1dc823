#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/DecodeResult.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Engine {

// Makes clips from MP3 or WAV bytes, told apart by their first bytes rather than by a file name.
class AudioClipLoader {
public:
    static DecodeResult<ClipHandle> FromBytes(std::span<const std::uint8_t> bytes, std::string name);
    static DecodeResult<ClipHandle> FromMp3(std::span<const std::uint8_t> bytes, std::string name);
    // The file read whole; its stem names the clip.
    static DecodeResult<ClipHandle> FromFile(const std::filesystem::path& path);
};

} // namespace Engine
