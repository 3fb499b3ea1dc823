/*
 * Creates copies of templates at a scene point and keeps a list of them, which serves the item
 * limit, the eviction of the oldest and the removal of the rest. Spawn prunes that list, makes
 * room when it is full and calls AttemptSpawn, which finds a free place, instantiates the copy and
 * records it. At a point with a bed or a chair a routine then poses the copy one physics step
 * later. The template passes between these steps in spawningTemplate, so that must be set before
 * AttemptSpawn or FindPlace runs. Eviction and UnloadAll both remove objects through Unload.
 */
#include "world/SpawnPoint.h"

#include "core/Globals.h"
#include "core/Notices.h"
#include "core/SafeLocalize.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/text/InvariantNumber.h"
#include "scenario/Scenario.h"
#include "world/InteractiveBed.h"
#include "world/PlayerManager.h"

#include <algorithm>
#include <string>

namespace Velmora {

using Engine::Log;

// spawnedObjects and spawningTemplate are not registered; Spawn and AttemptSpawn fill them while
// the scene runs.
ENGINE_REGISTER_TYPE(Velmora::SpawnPoint, Engine::Behaviour, "Velmora.SpawnPoint") {
    type.Field("isPlayer", &SpawnPoint::isPlayer)
        .Field("itemLimit", &SpawnPoint::itemLimit)
        .Field("chair", &SpawnPoint::chair)
        .Field("bed", &SpawnPoint::bed);
}

namespace {
// How far from a tried place the navigation mesh is looked for, and the room a new object needs.
constexpr float MeshSearchRadius = 1.f;
// Far smaller than a single shift can be, so one step aside is often enough to clear a blocker.
constexpr float BlockerRadius = 0.12f;
constexpr int PlaceAttempts = 20;

std::string PositionText(const Engine::Vector3& p) {
    using Engine::InvariantNumber;
    return "(" + InvariantNumber::Format(p.x) + ", " + InvariantNumber::Format(p.y) + ", " +
           InvariantNumber::Format(p.z) + ")";
}
} // namespace

Engine::GameObject* SpawnPoint::Spawn(const Engine::Template* original, bool /*asPlayer*/) {
    spawningTemplate = original;
    // What is gone, or goes at the end of this frame, no longer takes a place.
    std::erase_if(spawnedObjects, [](const auto& spawned) { return !spawned || spawned->destroyPending(); });
    // Counted after the pruning, so dead entries never cause an eviction. With itemLimit 1 the
    // first spawn finds held 0 and evicts nothing; the second finds held 1 and evicts one. The
    // test for held above 0 keeps EvictOldest away from an empty list, which a limit of 0 would
    // otherwise allow.
    const auto held = static_cast<std::int32_t>(spawnedObjects.size());
    if (itemLimit != -1 && held > 0 && held >= itemLimit) EvictOldest();
    if (!original) {
        Log::Error("SpawnPoint::Spawn::Tried to spawn a null object. You probably need to register it in the "
                   "SpawnManager.");
        return nullptr;
    }
    Engine::GameObject* made = AttemptSpawn(transform());
    // Points with "Pedestrian" in their name skip the success line, but their failures are still
    // logged.
    if (!made)
        Log::Error("SpawnPoint::Spawn:: " + name() + " FAILED to spawn " + original->name());
    else if (name().find("Pedestrian") == std::string::npos)
        Log::Info("SpawnPoint::Spawn:: " + name() + " spawned " + original->name() + " at " +
                  PositionText(transform().position()));
    return made;
}

// Needs a list that is not empty and has just been pruned, because the front entry is used without
// a null check. Passing true to Unload means that even the player's avatar gives way here.
void SpawnPoint::EvictOldest() {
    Engine::GameObject* oldest = spawnedObjects.front().Get();
    Log::Error("SpawnPoint::Spawn::Item limit was reached, unloaded oldest one:" + oldest->name);
    Notices::DisplayErrorMessage(
        SafeLocalize::Localize(
            "ErrorMessage/Multiple Actors tried to spawn on a spawn point that does not support this") +
            ": " + name(),
        "Error");
    // The editor keeps both so that the author can move one of them.
    if (!Scenario::editMode) Unload(oldest, true);
}

// Works on its own copy of the list, so the caller's vector stays as it was. Ground has to be
// filtered out because a place on the navigation mesh can have the floor's collider within the
// blocker sphere.
std::vector<Engine::Collider*> SpawnPoint::RemoveSafeCollisions(std::vector<Engine::Collider*> colliders) {
    std::erase_if(colliders, [](const Engine::Collider* collider) {
        const Engine::GameObject& object = collider->gameObject();
        return object.CompareTag("Floor") || object.CompareTag("CanSpawnIn");
    });
    return colliders;
}

// Uses the raw start when no mesh is near it, so a point off the mesh can still spawn if nothing
// blocks it. Shifts alone can carry the search 20 x 1.5 = 30 metres along an axis, before any
// snapping to the mesh.
Engine::Vector3 SpawnPoint::FindPlace(const Engine::Vector3& start) const {
    Engine::Vector3 place = OnMesh(start).value_or(start);
    auto blockers = Blockers(place);
    if (blockers.empty()) return place;
    for (int attempt = 0; attempt < PlaceAttempts; ++attempt) {
        // The shifts add up, so the search wanders further out from a crowded start.
        place.x += Engine::Random::Range(-SPAWN_RANGE, SPAWN_RANGE);
        place.z += Engine::Random::Range(-SPAWN_RANGE, SPAWN_RANGE);
        const auto onMesh = OnMesh(place);
        // The shift is kept although it left the mesh, so the next try moves on from there. The
        // failed try still counts towards the limit.
        if (!onMesh) continue;
        place = *onMesh;
        blockers = Blockers(place);
        if (blockers.empty()) return place;
        Log::Info(name() + "::AttemptSpawn but collided with " + blockers.front()->gameObject().name);
    }
    Log::Error("SpawnPoint::AttemptSpawn:: Couldn't find a safe/empty location to spawn " +
               spawningTemplate->name() + " around " + PositionText(start) + ", just spawned anyway");
    return place;
}

// Empty when no mesh lies within MeshSearchRadius; FindPlace reads that as "use the raw start" the
// first time and as "shift again" later.
std::optional<Engine::Vector3> SpawnPoint::OnMesh(const Engine::Vector3& point) {
    Engine::NavMeshHit hit;
    if (Engine::NavMesh::SamplePosition(point, hit, MeshSearchRadius)) return hit.position;
    return std::nullopt;
}

std::vector<Engine::Collider*> SpawnPoint::Blockers(const Engine::Vector3& point) {
    return RemoveSafeCollisions(Engine::Physics::OverlapSphere(point, BlockerRadius));
}

// Expects spawningTemplate to be non-null, which Spawn has checked. The copy takes the rotation of
// the start location even when its position was shifted.
Engine::GameObject* SpawnPoint::AttemptSpawn(const Engine::Transform& startLocation) {
    Engine::GameObject* made =
        Object::Instantiate(*spawningTemplate, FindPlace(startLocation.position()), startLocation.rotation());
    spawnedObjects.emplace_back(made);
    if (isPlayer) {
        const Scenario* scenario = Globals::scenario.Get();
        // Without a scenario, or with an empty flag name, the animator keeps its own state.
        if (scenario && !scenario->animFlagToOverride.empty())
            if (auto* animator = made->GetComponentInChildren<Engine::Animator>(true))
                animator->SetBool(scenario->animFlagToOverride, scenario->animFlagValue);
    }
    // Only one routine is started: a point with both a bed and a chair uses the bed.
    if (bed)
        StartCoroutine(DelayedLie(made));
    else if (chair)
        StartCoroutine(DelayedSit(made));
    return made;
}

// Takes a Ref and not a raw pointer because the object may be destroyed during the wait; chair and
// object are therefore tested after it. The acting entity must be set before sitDown, whose
// nullptr argument does not say who sits.
Engine::Routine SpawnPoint::DelayedSit(Engine::Ref<Engine::GameObject> spawnedObject) {
    co_await Engine::FixedStep();
    if (!chair || !spawnedObject) co_return;
    chair->interactingEntity = spawnedObject;
    chair->sitDown(nullptr);
}

// Follows the same order as DelayedSit: wait, test both references, set the acting entity, then
// lie down.
Engine::Routine SpawnPoint::DelayedLie(Engine::Ref<Engine::GameObject> spawnedObject) {
    co_await Engine::FixedStep();
    if (!bed || !spawnedObject) co_return;
    bed->interactingEntity = spawnedObject;
    bed->lieDown(nullptr);
}

// Null and already dying objects are ignored, so a repeated call does no harm. An object that this
// point did not make is destroyed too; the erase then simply finds no entry.
void SpawnPoint::Unload(Engine::GameObject* spawnedObject, bool unloadPlayer) {
    if (!spawnedObject || spawnedObject->destroyPending()) return;
    const PlayerManager* players = Globals::playerManager.Get();
    // With no player manager no avatar can be recognised, so nothing is spared.
    if (!unloadPlayer && players && players->avatar == spawnedObject) return;
    Log::Info("SpawnPoint::Unload:: Unloaded " + spawnedObject->name);
    std::erase_if(spawnedObjects, [spawnedObject](const auto& spawned) { return spawned == spawnedObject; });
    Object::Destroy(spawnedObject);
}

void SpawnPoint::UnloadAll(bool unloadPlayer) {
    // Iterates over a copy because Unload erases from spawnedObjects, which would invalidate the
    // iterators. References that have gone null reach Unload as nullptr and are skipped there.
    const auto listed = spawnedObjects;
    for (auto it = listed.rbegin(); it != listed.rend(); ++it)
        Unload(it->Get(), unloadPlayer);
    spawnedObjects.clear();
}

} // namespace Velmora
