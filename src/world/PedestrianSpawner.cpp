/*
 * Each enabled spawner runs a coroutine that waits, checks the live count and rolls a chance; a
 * success creates an avatar, tags and counts it, and starts it walking after a short delay. The
 * count is static, so the limit holds for all spawners together. It rises in SpawnPedestrian and
 * falls through PedestrianGone, which the Pedestrian component calls when destroyed. ResetCount
 * also opens a new generation, so late destructions from an earlier one change nothing.
 */
#include "world/PedestrianSpawner.h"

#include "core/Globals.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "world/Pedestrian.h"
#include "world/SpawnManager.h"
#include "world/SpawnPoint.h"
#include "world/Walker.h"

#include <string>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::PedestrianSpawner, Engine::Behaviour, "Velmora.PedestrianSpawner") {
    type.Field("spawnChance", &PedestrianSpawner::spawnChance)
        .Field("rollFrequency", &PedestrianSpawner::rollFrequency)
        .Field("targetWaypoint", &PedestrianSpawner::targetWaypoint);
}

namespace {

// Pedestrians counted before the last reset belong to an earlier generation and leave nothing.
std::uint64_t countGeneration = 0;

[[maybe_unused]] Engine::StaticReset reset{[] {
    PedestrianSpawner::SPAWNED_PEDESTRIANS = 0;
    countGeneration = 0;
}};

// Long enough for the new pedestrian's components to have started.
constexpr float WalkDelaySeconds = 0.15f;

} // namespace

void PedestrianSpawner::Awake() {
    SpawnPoint* point = GetComponent<SpawnPoint>();
    if (!point) point = gameObject().AddComponent<SpawnPoint>();
    point->itemLimit = -1;
    spawnPoint = point;
}

void PedestrianSpawner::OnEnable() {
    rolling = StartCoroutine(RollForSpawn());
}

void PedestrianSpawner::OnDisable() {
    StopCoroutine(rolling);
    rolling = {};
}

Engine::Routine PedestrianSpawner::RollForSpawn() {
    while (true) {
        // The wait comes before the roll, so a newly enabled spawner creates nothing during its
        // first rollFrequency seconds.
        co_await Engine::WaitForSeconds(rollFrequency);
        // With the defaults, a chance of 0.1 every 2 seconds succeeds about once in 20 seconds
        // while the count is below the limit.
        if (SPAWNED_PEDESTRIANS < UserSettings::maxNonCriticalNPCs && Engine::Random::value() <= spawnChance)
            SpawnPedestrian();
    }
}

void PedestrianSpawner::SpawnPedestrian() {
    const SpawnManager* manager = Globals::spawnManager.Get();
    SpawnPoint* point = spawnPoint.Get();
    if (!manager || !point || manager->availableNPCs.empty()) return;
    const auto& names = manager->availableNPCs;
    const std::string& name =
        names[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
    // Drawing a player avatar ends this attempt without a second draw; the next chance comes with
    // the next successful roll.
    if (name.find("PlayerAvatar") != std::string::npos) return;
    Engine::GameObject* made = point->Spawn(Engine::Template::Find(name), false);
    if (!made) return;
    spawnedModel = made;
    auto* pedestrian = made->AddComponent<Pedestrian>();
    pedestrian->countedIn = countGeneration;
    pedestrian->counted = true;
    ++SPAWNED_PEDESTRIANS;
    // Avatars made for standing characters may lack the agent a walk needs.
    auto* agent = made->GetComponent<Engine::NavMeshAgent>();
    if (!agent) agent = made->AddComponent<Engine::NavMeshAgent>();
    agent->SetEnabled(true);
    auto* walker = made->GetComponent<Walker>();
    if (!walker) walker = made->AddComponent<Walker>();
    walker->SetEnabled(true);
    StartCoroutine(SetDestination(made));
}

Engine::Routine PedestrianSpawner::SetDestination(Engine::Ref<Engine::GameObject> pedestrian) {
    co_await Engine::WaitForSeconds(WalkDelaySeconds);
    // The pedestrian may have been destroyed during the wait, so the reference is tested again
    // before use.
    Walker* walker = pedestrian ? pedestrian->GetComponent<Walker>() : nullptr;
    if (!walker) co_return;
    walker->disappearOnArrival = true;
    if (!walker->SetTarget(targetWaypoint.Get(), nullptr)) {
        // One that cannot set off would stand there for good, holding its place in the count.
        Engine::Log::Warning("PedestrianSpawner::SetDestination:: " + pedestrian->name +
                             " cannot walk to the target waypoint and is removed.");
        // Its OnDestroy gives the place back through PedestrianGone; lowering the count here as
        // well would count it out twice.
        Engine::Object::Destroy(pedestrian.Get());
        co_return;
    }
    walker->Go();
}

void PedestrianSpawner::PedestrianGone(Pedestrian& pedestrian) {
    if (!pedestrian.counted) return;
    pedestrian.counted = false;
    // A pedestrian counted in generation 0 and destroyed after a reset to generation 1 does not
    // match, so the new count stays untouched.
    if (pedestrian.countedIn == countGeneration && SPAWNED_PEDESTRIANS > 0) --SPAWNED_PEDESTRIANS;
}

void PedestrianSpawner::ResetCount() {
    SPAWNED_PEDESTRIANS = 0;
    ++countGeneration;
}

} // namespace Velmora
