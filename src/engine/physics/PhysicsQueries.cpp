/*
 * Answers ray, ball, overlap and capsule questions against the Bullet world. Each public query
 * first calls SyncTransforms, so it sees objects where their transforms stand now, and turns its
 * filter into one Admission that Bullet consults before testing a candidate. Cast and Sweep look
 * first for what they start in, add those bodies to the exclusions, and only then travel. Their
 * raw hits go through Settle, which decides order and duplicates.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <algorithm>

namespace Engine {

namespace {

using Impl = PhysicsWorld::Impl;

// Casts need an end point; nothing in a scene is farther than this.
constexpr float longestCast = 100000.f;
// A ray is a ball this small when finding what it starts inside.
constexpr float pointRadius = 1e-4f;

// Which bodies a query may report.
struct Admission {
    int layerMask = LayerMask::allLayers;
    bool triggers = true;
    const GameObject* ignore = nullptr;
    std::vector<const Impl::Body*> excluded;

    bool Admits(const btBroadphaseProxy* proxy) const {
        const Impl::Body* body = Impl::BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // An object with no Body behind its user pointer cannot be named in a result, so it is
        // refused.
        if (!body) return false;
        const Collider& collider = *body->collider;
        if (collider.isTrigger && !triggers) return false;
        // The layer is a bit index: layer 3 tests bit 8, so a mask of 12 lets it through and a
        // mask of 4 does not.
        if (!(layerMask & (1 << collider.gameObject().layer))) return false;
        if (ignore && &collider.gameObject() == ignore) return false;
        return std::find(excluded.begin(), excluded.end(), body) == excluded.end();
    }
};

Admission Admit(const PhysicsWorld& world, const QueryFilter& filter, const GameObject* ignore) {
    Admission admission;
    admission.layerMask = filter.layerMask;
    // The world's own setting counts only for UseGlobal; Collide overrides it, and any other value
    // leaves triggers out.
    admission.triggers = filter.triggers == QueryTriggerInteraction::Collide ||
                         (filter.triggers == QueryTriggerInteraction::UseGlobal && world.queriesHitTriggers);
    admission.ignore = ignore;
    return admission;
}

// A plain function, because TouchingBodies takes a function pointer and an untyped context. The
// context must point to an Admission that outlives the contact test.
bool Admitted(const void* admission, const btBroadphaseProxy* proxy) {
    return static_cast<const Admission*>(admission)->Admits(proxy);
}

// Places a temporary ball that is never added to the world and collects what it touches. A radius
// of 0 or less becomes pointRadius, so a ray's origin can be tested the same way as a ball.
std::vector<Impl::Body*> Touching(Impl& impl, const Vector3& center, float radius, const Admission& admission) {
    btSphereShape ball(std::max(radius, pointRadius));
    btCollisionObject probe;
    probe.setCollisionShape(&ball);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    TouchingBodies touching(&probe, Admitted, &admission);
    impl.world.contactTest(&probe, touching);
    return touching.found;
}

struct RayHits : btCollisionWorld::AllHitsRayResultCallback {
    const Admission& admission;
    RayHits(const Admission& admission, const btVector3& from, const btVector3& to)
        : AllHitsRayResultCallback(from, to), admission(admission) {
        // Triangles met from behind are not reported, so a ray leaving a mesh through its back
        // faces passes on.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    // Replaces Bullet's own group and mask test, leaving the decision to the admission alone.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return admission.Admits(proxy); }
};

struct SweepHits : btCollisionWorld::ConvexResultCallback {
    const Admission& admission;
    struct Hit {
        const btCollisionObject* object;
        float fraction;
        Vector3 point, normal;
    };
    std::vector<Hit> hits;

    explicit SweepHits(const Admission& admission) : admission(admission) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return admission.Admits(proxy); }
    // Records every hit. Returning the closest fraction unchanged keeps Bullet from shortening the
    // sweep, so colliders behind the first one are still reported.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A normal given in the object's own space is turned by its basis only; it is a direction,
        // so the object's position must not enter.
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        hits.push_back({result.m_hitCollisionObject, result.m_hitFraction, FromBullet(result.m_hitPointLocal),
                        FromBullet(normal.normalized())});
        return m_closestHitFraction;
    }
};

// Keeps the nearest hit of each collider, then sorts them nearest first.
void Settle(std::vector<RaycastHit>& hits, bool nearestOnly) {
    // The sort is stable, so a start hit at distance 0, pushed before the cast ran, stays ahead of
    // other hits at 0.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    std::vector<RaycastHit> kept;
    // With the list sorted, the first hit seen of a collider is its nearest: A at 2, B at 3, A at
    // 5 leaves A at 2 and B at 3.
    for (const RaycastHit& hit : hits)
        if (std::none_of(kept.begin(), kept.end(), [&](const RaycastHit& k) { return k.collider == hit.collider; }))
            kept.push_back(hit);
    // The size test matters, since resizing an empty list to 1 would invent a blank hit.
    if (nearestOnly && kept.size() > 1) kept.resize(1);
    hits = std::move(kept);
}

// Moves the shape without turning it. `length` must be the distance from `from` to `to`, because
// Bullet reports fractions: 0.25 of a length of 8 becomes a distance of 2.
void SweepShape(Impl& impl, const btConvexShape& shape, const btQuaternion& rotation, const Vector3& from,
           const Vector3& to, float length, SweepHits& sweep, std::vector<RaycastHit>& hits) {
    impl.world.convexSweepTest(&shape, btTransform(rotation, ToBullet(from)), btTransform(rotation, ToBullet(to)), sweep);
    for (const SweepHits::Hit& hit : sweep.hits)
        hits.push_back({hit.point, hit.normal, hit.fraction * length, Impl::BodyOf(hit.object)->collider});
}

} // namespace

std::vector<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter,
                                           bool nearestOnly, const GameObject* ignore) {
    const Vector3 direction = VectorMath::Normalized(ray.direction);
    // No direction or no reach gives no hits. Written as a negated comparison, the test also turns
    // away a distance that is not a number.
    if (direction == Vector3(0.f) || !(maxDistance > 0.f)) return {};
    SyncTransforms();
    // An infinite maxDistance is cut here, so that the end point stays finite.
    const float length = std::min(maxDistance, longestCast);
    const Vector3 end = ray.origin + direction * length;
    Admission admission = Admit(*this, filter, ignore);
    std::vector<RaycastHit> hits;
    // What the cast starts in is settled here, not by Bullet, whose answer for it varies by shape.
    for (Impl::Body* inside : Touching(*impl, ray.origin, radius, admission)) {
        // Excluded even when the start hit is not reported; otherwise the cast below could find
        // the same collider again.
        admission.excluded.push_back(inside);
        // There is no surface point to give for a start inside, so the hit takes the origin,
        // distance 0 and a normal facing back along the ray.
        if (!filter.skipStartInside) hits.push_back({ray.origin, -direction, 0.f, inside->collider});
    }
    if (radius <= 0.f) {
        RayHits found(admission, ToBullet(ray.origin), ToBullet(end));
        impl->world.rayTest(ToBullet(ray.origin), ToBullet(end), found);
        // Bullet fills these arrays in parallel: index i is the same hit in each.
        for (int i = 0; i < found.m_collisionObjects.size(); ++i)
            hits.push_back({FromBullet(found.m_hitPointWorld[i]), FromBullet(found.m_hitNormalWorld[i].normalized()),
                            found.m_hitFractions[i] * length, Impl::BodyOf(found.m_collisionObjects[i])->collider});
    } else {
        btSphereShape ball(radius);
        SweepHits sweep(admission);
        SweepShape(*impl, ball, btQuaternion::getIdentity(), ray.origin, end, length, sweep, hits);
    }
    Settle(hits, nearestOnly);
    return hits;
}

// Returns each touched collider once, in no promised order. The filter's skipStartInside plays no
// part here.
std::vector<Collider*> PhysicsWorld::Overlap(const Vector3& center, float radius, const QueryFilter& filter,
                                             const GameObject* ignore) {
    SyncTransforms();
    std::vector<Collider*> colliders;
    for (Impl::Body* body : Touching(*impl, center, radius, Admit(*this, filter, ignore)))
        colliders.push_back(body->collider);
    return colliders;
}

std::optional<RaycastHit> PhysicsWorld::Sweep(const CharacterController& controller, const Vector3& motion) {
    const float length = VectorMath::Magnitude(motion);
    if (length <= 0.f) return std::nullopt;
    SyncTransforms();
    // Triggers never block a controller, and neither does any collider on its own object.
    Admission admission = Admit(*this, QueryFilter(LayerMask::allLayers, QueryTriggerInteraction::Ignore),
                                &controller.gameObject());
    const Transform& transform = controller.transform();
    const Vector3 scale = glm::abs(transform.lossyScale());
    // The capsule is thinned by the skin on every side. Radius 0.5, height 2, scale (1, 2, 1) and
    // skin 0.08 give radius 0.42 and height 3.84. The lower limits keep the radius positive and
    // the height at least a ball's.
    const float radius = std::max(controller.radius * std::max(scale.x, scale.z) - controller.skinWidth, pointRadius);
    const float height = std::max(controller.height * scale.y - 2.f * controller.skinWidth, 2.f * radius);
    auto capsule = BulletShape::Capsule(radius, height);
    // The size uses absolute scale, but the centre keeps its sign, so a mirrored object has its
    // capsule on the mirrored side.
    const Vector3 from = transform.position() + transform.rotation() * (controller.center * transform.lossyScale());
    // Whatever the capsule already overlaps must not hold it in place.
    btCollisionObject probe;
    probe.setCollisionShape(capsule.get());
    probe.setWorldTransform(btTransform(ToBullet(transform.rotation()), ToBullet(from)));
    TouchingBodies starts(&probe, Admitted, &admission);
    impl->world.contactTest(&probe, starts);
    admission.excluded.assign(starts.found.begin(), starts.found.end());
    SweepHits sweep(admission);
    std::vector<RaycastHit> hits;
    // The cast is unchecked and relies on BulletShape::Capsule giving a convex shape.
    SweepShape(*impl, static_cast<const btConvexShape&>(*capsule), ToBullet(transform.rotation()), from,
                  from + motion, length, sweep, hits);
    Settle(hits, true);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

} // namespace Engine
