// Headless frames of the pharmacy with 20 and with 100 shipped characters walking between random
// points of the shop floor: the crowd, the physics step, the walkers' door probes and the animators
// posing their generated bodies, all in one World step.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/navigation/NavMesh.h"
#include "engine/animation/Animator.h"
#include "engine/model/SkinnedMeshRenderer.h"
#include "world/Walker.h"

#include <benchmark/benchmark.h>
#include <glm/geometric.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Engine;

constexpr float frameTime = 1.f / 60.f;

// Draws points in a fixed rectangle of the floor until one lies within 0.5 of the navigation mesh,
// and returns the point on the mesh, not the one drawn. There is no limit on the tries, so a mesh
// must be loaded first; the benchmark checks HasMesh before its first call.
Vector3 RandomFloorPoint() {
    NavMeshHit hit;
    while (!NavMesh::SamplePosition({Random::Range(-7.5f, 4.5f), 0.f, Random::Range(-5.5f, 0.3f)}, hit, 0.5f)) {}
    return hit.position;
}

void WalkingCharactersFrame(benchmark::State& state) {
    StaticResets::ResetAll();
    Log::SetEchoToStandardError(false);
    Log::SetFile({});
    DataFolder::SetRoot(fs::temp_directory_path() / "velmora-bench-walking-characters");
    DataFolder::SetContentRoot(fs::path(VELMORA_SOURCE_DIR) / "data");
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    DataFolder::SetModelsRoot(program.parent_path().parent_path() / "data" / "models");
    World world;
    if (!SceneManager::LoadScene("Pharmacy") || !NavMesh::HasMesh()) {
        state.SkipWithError("the pharmacy or its navigation mesh could not be loaded");
        return;
    }
    // Seeded after the scene has loaded, so random numbers drawn while loading do not shift the
    // sequence behind the starting points and targets.
    Random::Seed(11);
    const std::array<const char*, 4> bodies{"WomanCasual", "ManCasual", "older_person", "child"};
    std::vector<Velmora::Walker*> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        const Template* body = Template::Find(bodies[static_cast<std::size_t>(i) % bodies.size()]);
        GameObject* made = body ? Object::Instantiate(*body, RandomFloorPoint(), Quaternion(1.f, 0.f, 0.f, 0.f)) : nullptr;
        auto* walker = made ? made->GetComponent<Velmora::Walker>() : nullptr;
        auto* skin = made ? made->GetComponentInChildren<SkinnedMeshRenderer>() : nullptr;
        // The order of the tests guards the last one: a walker and a skin can only be non-null
        // when the character was made, so it is not dereferenced when null.
        if (!walker || !skin || !made->GetComponent<Animator>()) {
            state.SkipWithError("a character template lacks its walker, animator or body");
            return;
        }
        walkers.push_back(walker);
    }
    world.Step(frameTime);
    // Despite the name, these are the positions last sampled: the timed loop overwrites them each
    // frame.
    std::vector<Vector3> starts;
    for (Velmora::Walker* walker : walkers) {
        walker->SetTarget(RandomFloorPoint(), nullptr);
        starts.push_back(walker->transform().position());
    }
    std::vector<float> walked(walkers.size(), 0.f);
    for (auto _ : state) {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const Vector3 before = walkers[i]->transform().position();
            if (walkers[i]->targetReached) walkers[i]->SetTarget(RandomFloorPoint(), nullptr);
            // Adds the distance covered by the previous step, so the total is the length of the
            // path and not the distance from the start. The first iteration has no step behind it,
            // and the last step is not counted.
            walked[i] += glm::distance(before, starts[i]);
            starts[i] = before;
        }
        world.Step(frameTime);
    }
    int moved = 0;
    for (const float distance : walked) moved += distance > 0.f ? 1 : 0;
    // Guards against timing a crowd that stands still. Runs of 60 iterations or fewer, about one
    // second of simulated time, are exempt because the walkers have had little time to move. With
    // 20 characters, 10 must have moved; 9 fail the run.
    if (state.iterations() > 60 && moved < static_cast<int>(walkers.size()) / 2)
        state.SkipWithError("fewer than half the characters walked");
    state.counters["characters"] = static_cast<double>(walkers.size());
    state.counters["walked"] = moved;
}
// Each crowd size is timed for at least two seconds, which also carries the run past the short
// ones exempt from the movement check.
BENCHMARK(WalkingCharactersFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
