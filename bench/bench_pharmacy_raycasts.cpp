// 10,000 rays cast straight down over the whole shop floor of the shipped pharmacy scene, headless.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Built from the source folder given at compile time, so the benchmark can be started from any
// working directory.
const fs::path sceneFile = fs::path(VELMORA_SOURCE_DIR) / "data" / "scenes" / "Pharmacy.xml";
constexpr int side = 100; // rays per row and per column
constexpr float roomWidth = 16.f, roomDepth = 12.f, ceilingHeight = 3.f;

// Counts the colliders in the raw text, independently of the scene loader, so that the two numbers
// can check each other. A file that cannot be opened gives an empty text and a count of 0.
int CollidersInSceneFile() {
    std::ifstream in(sceneFile);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    int count = 0;
    for (auto at = text.find("Engine.BoxCollider"); at != std::string::npos; at = text.find("Engine.BoxCollider", at + 1))
        ++count;
    return count;
}

void BM_PharmacyRaycasts(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("velmora-bench-rays-" + std::to_string(::getpid()));
    Engine::Log::SetEchoToStandardError(false);
    Engine::Log::SetFile({});
    Engine::DataFolder::SetRoot(folder);
    // Two steps up from data/scenes/Pharmacy.xml is the data folder.
    Engine::DataFolder::SetContentRoot(sceneFile.parent_path().parent_path());
    Engine::World world;
    Engine::SceneManager::RegisterScene("Pharmacy", sceneFile.string());
    if (!Engine::SceneManager::LoadScene("Pharmacy")) {
        state.SkipWithError("the pharmacy scene did not load");
        return;
    }
    world.Step(0.02f);
    const auto colliders = Engine::ObjectQueries::FindObjectsOfType<Engine::Collider>();
    // The test for an empty list matters when the file could not be read: 0 found and 0 counted
    // would otherwise agree.
    if (static_cast<int>(colliders.size()) != CollidersInSceneFile() || colliders.empty()) {
        state.SkipWithError("the scene's colliders are not all loaded");
        return;
    }
    // One ray at a known spot must meet the object named Counter. This catches colliders that are
    // all present but in the wrong place, which the count above would not notice.
    const auto counter = Engine::Physics::Raycast({{0.f, ceilingHeight - 0.1f, 1.f}, {0.f, -1.f, 0.f}});
    if (!counter || counter->collider->gameObject().name != "Counter") {
        state.SkipWithError("a ray over the counter does not hit it");
        return;
    }
    int hits = 0;
    for (auto _ : state) {
        // Started afresh in each iteration, so after the loop it holds the last pass alone and can
        // be compared with 100 x 100 rays.
        hits = 0;
        for (int row = 0; row < side; ++row)
            for (int column = 0; column < side; ++column) {
                // Rays start at the centres of a grid of cells around the origin. Column 0 gives x
                // = 0.005 * 16 - 8 = -7.92 and column 99 gives 7.92; the rows run from z = -5.94
                // to 5.94. No ray starts on the edge of the room.
                const Engine::Vector3 from((column + 0.5f) / side * roomWidth - roomWidth / 2, ceilingHeight - 0.1f,
                                           (row + 0.5f) / side * roomDepth - roomDepth / 2);
                // From a height of 2.9 a ray of length 3 reaches down to -0.1, just past a floor
                // at 0.
                const auto hit = Engine::Physics::Raycast({from, {0.f, -1.f, 0.f}}, ceilingHeight);
                // Accepts a floor hit up to 0.01 below zero, which leaves room for rounding;
                // anything lower is not counted.
                if (hit && hit->point.y >= -0.01f) ++hits;
            }
        benchmark::DoNotOptimize(hits);
    }
    // Every ray ends on the floor or on the furniture standing on it.
    if (hits != side * side) state.SkipWithError("some rays missed the floor");
    state.counters["colliders"] = static_cast<double>(colliders.size());
    // As a rate, the total number of rays over all iterations is divided by the measured time,
    // giving rays per second.
    state.counters["rays"] = benchmark::Counter(static_cast<double>(side * side) * static_cast<double>(state.iterations()),
                                                benchmark::Counter::kIsRate);
    fs::remove_all(folder);
}
BENCHMARK(BM_PharmacyRaycasts)->Unit(benchmark::kMillisecond);

} // namespace
