// The pharmacy with 20 animated characters: one headless frame (the clips posing every body), and
// one frame drawn at 1280 x 720 under the software renderer (run under xvfb-run with
// LIBGL_ALWAYS_SOFTWARE=1), bodies bent and blended on the CPU.
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "engine/render/WindowDisplay.h"

#include <epoxy/gl.h>

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

constexpr float frameTime = 1.f / 60.f;
constexpr int characters = 20;

// Walking on the spot, each a little apart in its stride.
constexpr const char* walking = R"(<animatorController><layer name="Base Layer" default="Walk">
  <state name="Walk" length="1" loop="true" clip="walk"/></layer></animatorController>)";

// Puts the whole bench scene together in its constructor, so both benchmarks measure the same
// crowd. The flag starts false and ends true only if the scene and all the bodies loaded; the
// benchmarks check it before timing anything.
struct Crowd {
    Crowd() {
        Engine::StaticResets::ResetAll();
        Engine::Log::SetEchoToStandardError(false);
        Engine::Log::SetFile({});
        Engine::DataFolder::SetRoot(fs::temp_directory_path() / "velmora-bench-pharmacy-crowd");
        Engine::DataFolder::SetContentRoot(fs::path(VELMORA_SOURCE_DIR) / "data");
        std::error_code ec;
        const fs::path program = fs::read_symlink("/proc/self/exe", ec);
        // The models folder is found from the running program: two parents up from
        // <build>/bench/<program> gives <build>/data/models. If the link cannot be read, the path
        // is empty and this falls back to the relative data/models.
        Engine::DataFolder::SetModelsRoot(program.parent_path().parent_path() / "data" / "models");
        world = std::make_unique<Engine::World>();
        loaded = Engine::SceneManager::LoadScene("Pharmacy");
        const auto controller = Engine::AnimatorController::Parse(walking, "Walking");
        const std::array<const char*, 4> bodies{"Male", "Female", "Older", "Child"};
        for (int i = 0; i < characters; ++i) {
            auto* person = Engine::GameObject::Create("Customer " + std::to_string(i));
            // Rows of five: the remainder picks the column and the whole-number division the row.
            // Character 7 is in column 2 of row 1, at x = -3.5 + 2.8 = -0.7 and z = -4.5 + 1.1 =
            // -3.4.
            person->transform().SetPosition({-3.5f + (i % 5) * 1.4f, 0.f, -4.5f + (i / 5) * 1.1f});
            auto* body = person->AddComponent<Engine::SkinnedMeshRenderer>();
            body->SetModelName(bodies[static_cast<std::size_t>(i) % bodies.size()]);
            // One missing body is enough to fail the crowd, and later bodies cannot turn the flag
            // back to true.
            loaded = loaded && body->model();
            auto* animator = person->AddComponent<Engine::Animator>();
            animator->SetController(controller);
            // The cast matters: whole-number division would give 0 for everyone. Character 5
            // starts at 5 / 20 = 0.25.
            animator->Play("Walk", 0, static_cast<float>(i) / characters);
        }
        // The first frame is stepped here, outside the timed loops, so its one-off work is not
        // measured.
        world->Step(frameTime);
    }
    std::unique_ptr<Engine::World> world;
    bool loaded = false;
};

void BM_PharmacyCrowdHeadlessFrame(benchmark::State& state) {
    Crowd crowd;
    if (!crowd.loaded) {
        state.SkipWithError("the pharmacy or a body could not be loaded");
        return;
    }
    for (auto _ : state) crowd.world->Step(frameTime);
}
BENCHMARK(BM_PharmacyCrowdHeadlessFrame)->Unit(benchmark::kMillisecond);

void BM_PharmacyCrowdDrawnFrame(benchmark::State& state) {
    Crowd crowd;
    Engine::WindowSettings settings;
    settings.width = 1280;
    settings.height = 720;
    settings.vsync = false;
    auto opened = Engine::WindowDisplay::Open(settings);
    if (!crowd.loaded || !opened.display) {
        state.SkipWithError(("no pharmacy, body or window: " + opened.error).c_str());
        return;
    }
    opened.display->AttachTo(*crowd.world);
    for (auto _ : state) {
        crowd.world->Step(frameTime);
        // OpenGL may queue commands and return early; waiting for them to finish charges each
        // frame's drawing to its own iteration.
        glFinish();
    }
    // The display is attached to the crowd's world, so it is let go while that world still exists.
    opened.display.reset();
}
BENCHMARK(BM_PharmacyCrowdDrawnFrame)->Unit(benchmark::kMillisecond);

} // namespace
