// Drawing under the software renderer (run under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1): the time
// from start to the first drawn frame of the login menu, and one frame of that menu at 1280 x 720.
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/render/WindowDisplay.h"
#include "ui/Menu.h"
#include "ui/WebLoginMenu.h"

#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr float frameTime = 1.f / 60.f;

bool LoginMenuOpen() {
    const auto* open = dynamic_cast<const Velmora::WebLoginMenu*>(Velmora::Menu::currentlyOpen.Get());
    return open && open->isOpen;
}

void FreshState(const fs::path& folder) {
    Engine::StaticResets::ResetAll();
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::create_directories(folder);
    Engine::DataFolder::SetRoot(folder);
    Engine::DataFolder::SetContentRoot(fs::path(VELMORA_SOURCE_DIR) / "data");
    Engine::Log::SetEchoToStandardError(false);
}

Engine::WindowSettings BenchWindow() {
    Engine::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.vsync = false; // frames as fast as they draw
    return settings;
}

// Opening the window, loading the first scene and stepping until the login menu is open and drawn.
void BM_StartToFirstDrawnFrame(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("velmora-bench-render-" + std::to_string(::getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        FreshState(folder);
        state.ResumeTiming();
        auto world = std::make_unique<Engine::World>();
        auto opened = Engine::WindowDisplay::Open(BenchWindow());
        if (!opened.display) {
            state.SkipWithError(("no window: " + opened.error).c_str());
            return;
        }
        opened.display->AttachTo(*world);
        if (!Engine::SceneManager::LoadScene("Start")) {
            state.SkipWithError("the start scene could not be loaded");
            return;
        }
        while (!LoginMenuOpen() && opened.display->framesShown() < 600)
            world->Step(frameTime);
        world->Step(frameTime); // the frame that shows the open menu
        glFinish();
        state.PauseTiming();
        opened.display.reset();
        world.reset();
        state.ResumeTiming();
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_StartToFirstDrawnFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// One frame with the login menu open: the world's step and the drawing, finished on the GPU.
void BM_LoginMenuFrame(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("velmora-bench-frame-" + std::to_string(::getpid()));
    FreshState(folder);
    auto world = std::make_unique<Engine::World>();
    auto opened = Engine::WindowDisplay::Open(BenchWindow());
    if (!opened.display) {
        state.SkipWithError(("no window: " + opened.error).c_str());
        return;
    }
    opened.display->AttachTo(*world);
    Engine::SceneManager::LoadScene("Start");
    for (int frame = 0; frame < 600 && !LoginMenuOpen(); ++frame)
        world->Step(frameTime);
    for (auto _ : state) {
        world->Step(frameTime);
        glFinish();
    }
    opened.display.reset();
    world.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(BM_LoginMenuFrame)->Unit(benchmark::kMillisecond);

} // namespace
