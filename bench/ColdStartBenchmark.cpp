// The program's start on the shipped content, headless, up to the login menu a new user sees.
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "ui/Menu.h"
#include "ui/WebLoginMenu.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr float frameTime = 1.f / 60.f;
// Ten seconds of world time at 60 frames a second, so a start that never reaches the menu ends
// with an error instead of hanging.
constexpr int frameLimit = 600;

bool LoginMenuOpen() {
    // The cast gives null both when no menu is open and when the open one is of another type.
    const auto* open = dynamic_cast<const Velmora::WebLoginMenu*>(Velmora::Menu::currentlyOpen.Get());
    return open && open->isOpen;
}

// Each start begins from clean process-wide state and an empty user data folder, as a first run does.
void BM_ColdStartToLoginMenu(benchmark::State& state) {
    // The process id keeps benchmarks running side by side out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("velmora-bench-start-" + std::to_string(::getpid()));
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::StaticResets::ResetAll();
        std::error_code ec;
        fs::remove_all(folder, ec);
        fs::create_directories(folder);
        Engine::DataFolder::SetRoot(folder);
        Engine::DataFolder::SetContentRoot(fs::path(VELMORA_SOURCE_DIR) / "data");
        Engine::Log::SetEchoToStandardError(false);
        state.ResumeTiming();

        auto world = std::make_unique<Engine::World>();
        if (!Engine::SceneManager::LoadScene("Start")) {
            state.SkipWithError("the start scene could not be loaded");
            return;
        }
        // Counts from zero on each pass, so the reported counter is that of the last start, not a
        // sum.
        for (frames = 0; frames < frameLimit && !LoginMenuOpen(); ++frames)
            world->Step(frameTime);
        if (!LoginMenuOpen()) {
            const Velmora::Menu* open = Velmora::Menu::currentlyOpen.Get();
            const std::string why =
                "the login menu never opened; open: " + (open ? open->GetTypeName() : "none");
            state.SkipWithError(why.c_str());
            return;
        }

        state.PauseTiming();
        // The world goes first, while the process-wide state it may still use is in place. Both
        // steps are kept out of the measured time.
        world.reset();
        Engine::StaticResets::ResetAll();
        // The next pass pauses the timer again, so it has to be running here.
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    std::error_code ec;
    fs::remove_all(folder, ec);
}
// Real time counts what the start spends waiting, for example on the disk, which processor time
// would leave out.
BENCHMARK(BM_ColdStartToLoginMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
