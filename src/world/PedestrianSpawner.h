#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Velmora {

class Pedestrian;
class SpawnPoint;

// Fills the surroundings with background passers-by: every `rollFrequency` seconds, while fewer
// pedestrians live than the graphics setting allows, it creates a random character avatar at its
// spawn point with chance `spawnChance` and sends it walking to `targetWaypoint`, where it goes.
class PedestrianSpawner : public Engine::Behaviour {
public:
    // Live pedestrians of all spawners. A pedestrian's own destruction lowers it (through its
    // Pedestrian component), whatever destroys it: nothing else needs to, or may, lower it.
    inline static std::int32_t SPAWNED_PEDESTRIANS = 0;

    float spawnChance = 0.1f;
    float rollFrequency = 2.f;
    // The object's own spawn point, added when missing.
    Engine::Ref<SpawnPoint> spawnPoint;
    Engine::Ref<Engine::Transform> targetWaypoint;
    // The last pedestrian created.
    Engine::Ref<Engine::GameObject> spawnedModel;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Engine::Routine RollForSpawn();
    // Sends `pedestrian` to the target waypoint once its components have started; it disappears
    // there.
    Engine::Routine SetDestination(Engine::Ref<Engine::GameObject> pedestrian);

    // Takes `pedestrian` out of the count, once, unless the count was reset since it was counted.
    static void PedestrianGone(Pedestrian& pedestrian);
    // Forgets every pedestrian counted so far; the scenario's unload removes them all.
    static void ResetCount();

private:
    void SpawnPedestrian();

    Engine::Coroutine rolling;
};

} // namespace Velmora
