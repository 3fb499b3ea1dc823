#pragma once

#include "engine/math/Ray.h"
#include "engine/math/Vector.h"
#include "engine/physics/QueryFilter.h"
#include "engine/physics/RaycastHit.h"

#include <functional>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class Collider;

// Queries on the current World's colliders, as they stand now: objects moved since the last step
// are seen where they are. Casts report the nearest hit, or every hit nearest first; a collider the
// cast starts inside is skipped unless the filter asks for it (then it is hit at distance 0).
class Physics {
public:
    static constexpr float infinity = std::numeric_limits<float>::infinity();

    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = infinity, const QueryFilter& filter = {});
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = infinity,
                                              const QueryFilter& filter = {});
    // A ball of `radius` swept along the ray.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = infinity,
                                                const QueryFilter& filter = {});
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = infinity,
                                                 const QueryFilter& filter = {});
    // Every collider touching or inside the ball.
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, const QueryFilter& filter = {});

    // The world-space triangles of every enabled solid collider that does not move by simulation
    // (no rigid body, no character controller) and is accepted; three corners per triangle,
    // counter-clockwise seen from outside. Spheres and capsules come as coarse polyhedra.
    static std::vector<Vector3> CollectTriangles(const std::function<bool(const Collider&)>& accept);
    // Those of the colliders on objects with `tag`.
    static std::vector<Vector3> CollectTriangles(std::string_view tag);

    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (true at first).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
    static Vector3 gravity();
    static void SetGravity(const Vector3& value);
};

} // namespace Engine
