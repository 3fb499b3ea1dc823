/*
 * Builds and tears down the surroundings of one test. Statics are reset and the folders set before
 * the world is created, and the world is destroyed before the statics are reset again and the
 * folder is removed. Time moves only when a test steps the world.
 */
#include "support/EngineTest.h"

#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"

#include <atomic>
#include <thread>
#include <unistd.h>

namespace Testing {

namespace {
std::filesystem::path MakeTemporaryFolder() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps parallel test programs apart and the counter keeps folders within one
    // program apart.
    std::string name = "velmora-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    if (info) name += std::string("-") + info->name();
    // Names of parameterised tests contain slashes, which would otherwise make nested folders.
    for (char& c : name)
        if (c == '/') c = '_';
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
} // namespace

EngineTest::EngineTest() {
    Engine::StaticResets::ResetAll();
    dataDir = MakeTemporaryFolder();
    Engine::DataFolder::SetRoot(dataDir);
    Engine::DataFolder::SetContentRoot(SourcePath("data"));
    Engine::DataFolder::SetModelsRoot(std::filesystem::path(VELMORA_BINARY_DIR) / "data" / "models");
    Engine::Log::SetEchoToStandardError(false);
    world = std::make_unique<Engine::World>();
    // Real time passes with the frames a test steps, so a wait of minutes takes no wall time.
    world->SetRealClock([clock = &world->time()] { return clock->unscaledTime; });
}

EngineTest::~EngineTest() {
    world.reset();
    Engine::StaticResets::ResetAll();
    std::error_code ec;
    // The overload with an error code does not throw on a file system error, which matters in a
    // destructor.
    std::filesystem::remove_all(dataDir, ec);
}

void EngineTest::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) world->Step(dt);
}

bool EngineTest::StepUntilDone(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        Step(1, 0.01f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Asked once more so that work finished by the last step counts; the predicate must therefore
    // bear being called again after it has returned true.
    return done();
}

std::filesystem::path EngineTest::SourcePath(const std::filesystem::path& relative) {
    return std::filesystem::path(VELMORA_SOURCE_DIR) / relative;
}

} // namespace Testing
