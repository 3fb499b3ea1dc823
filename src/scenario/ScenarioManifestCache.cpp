/*
 * Judges the catalogue file by its modification time, which a successful Store renews.
 */
#include "scenario/ScenarioManifestCache.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/AtomicFile.h"

#include <system_error>

namespace Velmora {

bool ScenarioManifestCache::IsFresh(const std::filesystem::path& path, std::chrono::seconds lifetime) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    // A missing file has no write time, so it ends up here and counts as stale.
    if (error) return false;
    const auto age = Engine::WallClock::NowUtc() - std::chrono::file_clock::to_sys(written);
    // With a 60 s lifetime, ages 0 and 60 pass; -1 and 61 fail.
    return age >= std::chrono::seconds::zero() && age <= lifetime;
}

bool ScenarioManifestCache::Store(const std::filesystem::path& path, std::string_view text) {
    std::error_code error;
    // An existing folder is not an error here.
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) {
        Engine::Log::Error("ScenarioManager::GetManifest Could not create " + path.parent_path().string() +
                           ": " + error.message());
        return false;
    }
    return Engine::AtomicFile::Write(path, text);
}

} // namespace Velmora
