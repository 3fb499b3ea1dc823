// The navigation mesh of each shipped scene built from its colliders, and headless frames of a
// crowd walking the pharmacy.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshRuntime.h"
#include "engine/navigation/NavMeshSceneBuild.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// A world with one shipped scene loaded.
struct LoadedScene {
    // Points the log and the data folders at bench settings before the world exists, so that the
    // scene is read from the source tree's data folder and written files go to a temporary one.
    explicit LoadedScene(const char* scene) {
        Log::SetEchoToStandardError(false);
        Log::SetFile({});
        DataFolder::SetRoot(std::filesystem::temp_directory_path() / "velmora-bench-navigation");
        DataFolder::SetContentRoot(std::filesystem::path(VELMORA_SOURCE_DIR) / "data");
        // LoadScene takes only a scene name, so the world has to be made first. The struct owns
        // it, and whoever uses the scene must keep the LoadedScene alive.
        world = std::make_unique<World>();
        // Both parts must hold: a scene that loads without a navigation mesh counts as not loaded,
        // and the mesh is not asked for when loading failed.
        loaded = SceneManager::LoadScene(scene) && NavMesh::HasMesh();
    }
    std::unique_ptr<World> world;
    bool loaded = false;
};

void BuildNavMesh(benchmark::State& state, const char* scene) {
    LoadedScene loaded(scene);
    // Collected once outside the loop, so the timing covers the tile build and the runtime made
    // from it, not the gathering of colliders.
    const NavMeshSources sources = NavMeshSceneBuild::Collect();
    int polygons = 0;
    for (auto _ : state) {
        const NavMeshBuildResult built = NavMeshBuilder::Build(sources);
        std::string error = built.error;
        // A build without tiles gives a null runtime and so 0 polygons, which the check after the
        // loop turns into a failed run.
        auto runtime = built.tiles ? NavMeshRuntime::Create(built.tiles, error) : nullptr;
        polygons = runtime ? runtime->PolygonCount() : 0;
        benchmark::DoNotOptimize(polygons);
    }
    if (!loaded.loaded || polygons == 0) state.SkipWithError("the scene's navigation mesh has no polygons");
    state.counters["polygons"] = polygons;
    state.counters["triangles"] = sources.walkable.triangleCount();
    state.counters["solids"] = static_cast<double>(sources.solids.size());
}
BENCHMARK_CAPTURE(BuildNavMesh, Pharmacy, "Pharmacy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildNavMesh, Ward, "Ward")->Unit(benchmark::kMillisecond);

// Each agent walks between random points of the shop floor; a frame is one World step.
void WalkingFrame(benchmark::State& state) {
    LoadedScene loaded("Pharmacy");
    if (!loaded.loaded) {
        state.SkipWithError("the pharmacy has no navigation mesh");
        return;
    }
    // A fixed seed gives the same sequence of random numbers at the start of each run.
    Random::Seed(7);
    // Draws points until one lies within 0.5 of the mesh. Without a mesh this would never end,
    // which is why the function returns early when the scene is not loaded.
    auto randomPoint = [] {
        NavMeshHit hit;
        while (!NavMesh::SamplePosition({Random::Range(-7.5f, 7.5f), 0.f, Random::Range(-5.5f, 5.5f)}, hit, 0.5f)) {}
        return hit.position;
    };
    std::vector<NavMeshAgent*> agents;
    std::vector<Vector3> starts;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* body = GameObject::Create("Walker " + std::to_string(i));
        body->transform().SetPosition(randomPoint());
        agents.push_back(body->AddComponent<NavMeshAgent>());
        starts.push_back(body->transform().position());
    }
    std::vector<float> walked(agents.size(), 0.f);
    for (auto _ : state) {
        // An agent gets a new goal once it has no path or less than 0.3 left to go, so the crowd
        // keeps walking however long the run lasts. Choosing the goal is part of the measured
        // frame.
        for (NavMeshAgent* agent : agents)
            if (!agent->hasPath() || agent->remainingDistance() < 0.3f) agent->SetDestination(randomPoint());
        std::vector<Vector3> before;
        for (NavMeshAgent* agent : agents) before.push_back(agent->transform().position());
        loaded.world->Step(1.f / 60.f);
        for (std::size_t i = 0; i < agents.size(); ++i)
            walked[i] += glm::distance(before[i], agents[i]->transform().position());
    }
    // The distances were summed frame by frame, so an agent that ends where it began still counts
    // as having moved.
    for (const float distance : walked)
        if (distance <= 0.f) state.SkipWithError("an agent never moved");
    state.counters["agents"] = static_cast<double>(agents.size());
}
BENCHMARK(WalkingFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
