#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include "engine/math/Vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Collider;
class Template;
} // namespace Engine

namespace Velmora {

class InteractiveBed;
class InteractiveChair;

// A named place where characters, the player's avatar and objects are created. Its object's name
// ends in " Spawn Point". It holds at most `itemLimit` objects and remembers what it made so that
// unloading the scenario removes it. A character spawned at a point with a chair or a bed is asked
// to sit or lie there.
class SpawnPoint : public Engine::Behaviour {
public:
    // Largest shift per try along each horizontal axis when the place is taken, in metres.
    static constexpr float SPAWN_RANGE = 1.5f;

    // The template of the current or last spawn.
    const Engine::Template* spawningTemplate = nullptr;
    // This point spawns the player.
    bool isPlayer = false;
    // What this point made, oldest first.
    std::vector<Engine::Ref<Engine::GameObject>> spawnedObjects;
    // Most objects held at once; -1 for no limit.
    std::int32_t itemLimit = 1;
    // A spawned character sits on this seat.
    Engine::Ref<InteractiveChair> chair;
    // A spawned character lies in this bed; it comes before `chair`.
    Engine::Ref<InteractiveBed> bed;

    // A new copy of `original` here, or nullptr. The point's own `isPlayer` decides how it is set
    // up; the argument is kept for the callers that pass it.
    Engine::GameObject* Spawn(const Engine::Template* original, bool asPlayer);
    // Removes what this point made, newest first; the player's avatar only when `unloadPlayer`.
    void UnloadAll(bool unloadPlayer);
    void Unload(Engine::GameObject* spawnedObject, bool unloadPlayer);

    // One physics step after the spawn, so that the new character's components have woken: makes
    // it the seat's acting entity and sits it down or lays it in the bed.
    Engine::Routine DelayedSit(Engine::Ref<Engine::GameObject> spawnedObject);
    Engine::Routine DelayedLie(Engine::Ref<Engine::GameObject> spawnedObject);
    // The colliders that keep an object from appearing: those not tagged "Floor" or "CanSpawnIn".
    static std::vector<Engine::Collider*> RemoveSafeCollisions(std::vector<Engine::Collider*> colliders);

private:
    // Where a new object goes: the nearest navigation-mesh point, shifted at random up to
    // SPAWN_RANGE per try while something stands there; the last place tried when all tries fail.
    Engine::Vector3 FindPlace(const Engine::Vector3& start) const;
    static std::optional<Engine::Vector3> OnMesh(const Engine::Vector3& point);
    static std::vector<Engine::Collider*> Blockers(const Engine::Vector3& point);
    Engine::GameObject* AttemptSpawn(const Engine::Transform& startLocation);
    void EvictOldest();
};

} // namespace Velmora
