#include "harness/FuzzWorld.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"

#include <cstdlib>
#include <unistd.h>

namespace Fuzzing {

namespace {
void QuietLogs() {
    Engine::Log::SetFile({});
    Engine::Log::SetEchoToStandardError(false);
}

// Empties the data folder between inputs, keeping the folder itself.
void EmptyDataFolder() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FuzzWorld::DataFolder(), ec))
        std::filesystem::remove_all(entry.path(), ec);
}
} // namespace

const std::filesystem::path& FuzzWorld::DataFolder() {
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("velmora-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(FuzzWorld::DataFolder(), ec);
        });
        return made;
    }();
    return folder;
}

FuzzWorld::FuzzWorld() {
    Engine::StaticResets::ResetAll();
    QuietLogs();
    EmptyDataFolder();
    Engine::DataFolder::SetRoot(DataFolder());
    // No shipped content: reading it for every input would cost more than the input itself.
    Engine::DataFolder::SetContentRoot(DataFolder() / "no-content");
    world = std::make_unique<Engine::World>();
}

FuzzWorld::~FuzzWorld() {
    world.reset();
    Engine::StaticResets::ResetAll();
    QuietLogs();
}

} // namespace Fuzzing
