/*
 * Offers the current World's physics as static calls. Rays and swept balls share
 * PhysicsWorld::Cast, where a ray is a cast of radius 0, and the gravity and trigger settings are
 * read and written on that same world, so they belong to it and not to this class.
 * CollectTriangles instead walks the colliders and has ColliderTriangles build their surfaces.
 */
#include "engine/physics/Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderTriangles.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// Relies on the hits coming nearest first; an empty list means nothing was hit.
std::optional<RaycastHit> First(std::vector<RaycastHit> hits) {
    if (hits.empty()) return std::nullopt;
    return hits.front();
}
} // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return First(PhysicsWorld::Current().Cast(ray, 0.f, maxDistance, filter, true));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    return PhysicsWorld::Current().Cast(ray, 0.f, maxDistance, filter, false);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter) {
    // Written as a negated test so that NaN, like zero or a negative radius, falls back to a plain
    // ray.
    if (!(radius > 0.f)) return Raycast(ray, maxDistance, filter);
    return First(PhysicsWorld::Current().Cast(ray, radius, maxDistance, filter, true));
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               const QueryFilter& filter) {
    if (!(radius > 0.f)) return RaycastAll(ray, maxDistance, filter);
    return PhysicsWorld::Current().Cast(ray, radius, maxDistance, filter, false);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter) {
    return PhysicsWorld::Current().Overlap(center, radius, filter);
}

std::vector<Vector3> Physics::CollectTriangles(const std::function<bool(const Collider&)>& accept) {
    std::vector<Vector3> triangles;
    for (const Collider* collider : PhysicsWorld::Current().Colliders()) {
        // These checks come before `accept`, so the caller's rule is asked only about solid
        // colliders without an enabled body. A character controller moves without a body and has
        // to be ruled out by its type.
        if (collider->isTrigger || collider->attachedRigidbody() || dynamic_cast<const CharacterController*>(collider))
            continue;
        if (accept(*collider)) ColliderTriangles::Append(*collider, triangles);
    }
    return triangles;
}

std::vector<Vector3> Physics::CollectTriangles(std::string_view tag) {
    // The lambda keeps only a view of the tag, which is enough because it is used up before this
    // call returns.
    return CollectTriangles([tag](const Collider& collider) { return collider.gameObject().CompareTag(tag); });
}

bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }

void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Current().queriesHitTriggers = value; }

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity; }

void Physics::SetGravity(const Vector3& value) { PhysicsWorld::Current().gravity = value; }

} // namespace Engine
