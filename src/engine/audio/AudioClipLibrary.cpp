/*
 * Turns a sound name into a shared clip through a process-wide cache. Load refuses unsafe names
 * before touching the cache, and only a miss goes on to Find, which probes the disk and has
 * AudioClipLoader decode the file.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SafePath.h"

#include <map>
#include <string>

namespace Engine {

namespace {

std::map<std::string, ClipHandle, std::less<>>& Cache() {
    static std::map<std::string, ClipHandle, std::less<>> cache;
    return cache;
}

StaticReset reset{[] { Cache().clear(); }};

ClipHandle Find(std::string_view name) {
    const std::filesystem::path folder = DataFolder::ContentRoot() / "sounds";
    // The .wav is tried first, and the first file that exists decides: if "Take.wav" fails to
    // decode, "Take.mp3" is not tried.
    for (const char* extension : {".wav", ".mp3"}) {
        const auto path = SafePath::Join(folder, std::string(name) + extension);
        if (!path || !std::filesystem::is_regular_file(*path)) continue;
        auto loaded = AudioClipLoader::FromFile(*path);
        if (loaded) return *loaded.value;
        Log::Warning("AudioClipLibrary: " + path->string() + " could not be decoded: " + loaded.reason);
        return nullptr;
    }
    return nullptr;
}

} // namespace

ClipHandle AudioClipLibrary::Load(std::string_view name) {
    if (!SafePath::IsSafeName(name)) return nullptr;
    auto found = Cache().find(name);
    // A null result is cached as well, so a file added after a failed lookup stays unseen until
    // the cache is cleared.
    if (found == Cache().end()) found = Cache().emplace(std::string(name), Find(name)).first;
    return found->second;
}

} // namespace Engine
