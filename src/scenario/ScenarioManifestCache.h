#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace Velmora {

// The catalogue cache file: the service's last catalogue reply, kept unchanged.
class ScenarioManifestCache {
public:
    // Written no longer than `lifetime` ago by the wall clock. A file dated in the future is stale:
    // a clock set back must not keep an old catalogue for ever.
    static bool IsFresh(const std::filesystem::path& path, std::chrono::seconds lifetime);
    // Replaces the file atomically, creating its folder; false (logged) when nothing was written.
    static bool Store(const std::filesystem::path& path, std::string_view text);
};

} // namespace Velmora
