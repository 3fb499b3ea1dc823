#pragma once

#include "engine/core/FramePhase.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {

class CharacterController;
class Collider;
class GameObject;
class World;

// The simulated world of one Engine::World: its colliders as Bullet objects kept at their
// transforms, stepped once per fixed step, with the trigger and collision messages that follow.
class PhysicsWorld {
public:
    static constexpr FramePhase phase = FramePhase::Physics;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();
    // The instance of the current World, when it has one.
    static PhysicsWorld* Existing();

    // One fixed step: bodies moved by code are placed, the simulation advances, simulated objects
    // take their new poses, then OnCollisionEnter, OnTriggerEnter and OnTriggerExit go out.
    void Step();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // The object's rigid body came or went: its colliders are rebuilt before the next use.
    void ObjectChanged(GameObject& object);
    // Places every collider at its transform as it stands now.
    void SyncTransforms();

    // Casts a ray (radius 0) or a ball along `ray`; every collider hit once, nearest first, or only
    // the nearest. Colliders on `ignore` are never hit.
    std::vector<RaycastHit> Cast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter,
                                 bool nearestOnly, const GameObject* ignore = nullptr);
    std::vector<Collider*> Overlap(const Vector3& center, float radius, const QueryFilter& filter,
                                   const GameObject* ignore = nullptr);
    // The nearest solid collider the controller's capsule, shrunk by its skin, meets on the way
    // from where it stands along `motion`; colliders it already overlaps do not stop it.
    std::optional<RaycastHit> Sweep(const CharacterController& controller, const Vector3& motion);

    // Every registered collider, in the order they were added.
    std::vector<Collider*> Colliders() const;

    bool queriesHitTriggers = true;
    Vector3 gravity{0.f, -9.81f, 0.f};

    struct Impl;

private:
    void AnnounceCollisions();
    void AnnounceTriggers();

    std::unique_ptr<Impl> impl;
};

} // namespace Engine
