/*
 * Moves an upright capsule through the physics world by sweeping it, stopping short of what it
 * hits and sliding the rest of the motion along the surface. Each Move starts its flags afresh and
 * replaces the grounded state and velocity that the getters report until the next one.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::CharacterController, Engine::Collider, "Engine.CharacterController") {
    type.Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit)
        .Field("skinWidth", &CharacterController::skinWidth);
}

namespace {
// A move slides along what it meets at most this many times.
constexpr int slides = 4;
// Ends the loop once next to nothing is left, which also keeps the division by `length` away from
// zero.
constexpr float tinyMove = 1e-5f;
} // namespace

ColliderShape CharacterController::Shape() const { return ColliderShape::Capsule(center, radius, height, 1); }

int CharacterController::Move(const Vector3& motion) {
    Transform& own = transform();
    const Vector3 start = own.position();
    // The smallest upward normal that still counts as ground: at 45 degrees about 0.707.
    const float groundLimit = std::cos(slopeLimit * Mathf::Deg2Rad);
    int flags = CollisionNone;
    Vector3 remaining = motion;
    for (int i = 0; i < slides && VectorMath::Magnitude(remaining) > tinyMove; ++i) {
        const std::optional<RaycastHit> hit = PhysicsWorld::Current().Sweep(*this, remaining);
        if (!hit) {
            own.Translate(remaining);
            break;
        }
        const float length = VectorMath::Magnitude(remaining);
        const Vector3 direction = remaining / length;
        // Stops half a skin short of the contact: with a hit at 0.5 and a skin of 0.08 it travels
        // 0.46. A closer hit gives 0, never a step back.
        const float travel = std::max(0.f, hit->distance - skinWidth * 0.5f);
        own.Translate(direction * travel);
        if (hit->normal.y >= groundLimit)
            flags |= CollisionBelow;
        else if (hit->normal.y <= -groundLimit)
            flags |= CollisionAbove;
        else
            flags |= CollisionSides;
        remaining = direction * (length - travel);
        // Keep only the part of the rest that runs along the surface.
        remaining -= hit->normal * VectorMath::Dot(remaining, hit->normal);
    }
    lastFlags = flags;
    grounded = (flags & CollisionBelow) != 0;
    const float dt = Time::deltaTime();
    // Measured from the distance really covered, so a blocked move reports less than was asked; a
    // frame without game time reports zero.
    lastVelocity = dt > 0.f ? (own.position() - start) / dt : Vector3(0.f);
    return flags;
}

} // namespace Engine
