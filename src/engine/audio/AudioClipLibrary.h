#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/FieldCodec.h"

#include <string>

#include <string_view>

namespace Engine {

// The stored clips shipped under the content folder's "sounds", found by name ("Take" is
// "sounds/Take.wav" or "sounds/Take.mp3") and decoded once. A name that is not a plain file name
// or has no file gives nullptr; a file that does not decode also logs why, once.
class AudioClipLibrary {
public:
    static ClipHandle Load(std::string_view name);
};

// Scene data names a stored clip; an unknown name leaves the field empty.
template <> struct FieldCodec<ClipHandle> {
    static bool Read(std::string_view text, ClipHandle& out) {
        out = AudioClipLibrary::Load(text);
        return out != nullptr;
    }
    static std::string Write(const ClipHandle& clip) { return clip ? clip->name() : ""; }
};

} // namespace Engine
