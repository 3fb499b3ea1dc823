/*
 * Collects velocity changes and forces for a body until a physics step uses them. AddForce sorts
 * input into a continuous force and an instant velocity change, and AddExplosionForce works out a
 * push and passes it through AddForce. Enabling or disabling the component reports its object to
 * the physics world.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/VectorMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Rigidbody, Engine::Component, "Engine.Rigidbody") {
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::SetVelocity(const Vector3& value) {
    linearVelocity = value;
    // The flag records that a velocity was set, which the value alone cannot show when it equals
    // the old one.
    velocitySet = true;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // A mass of zero or less counts as 1, which keeps the impulse division finite.
    const float safeMass = mass > 0.f ? mass : 1.f;
    switch (mode) {
    case ForceMode::Force:
        pendingForce += force;
        break;
    case ForceMode::Acceleration:
        // Both fields are kept free of mode: with mass 2, an acceleration of 3 is stored as force
        // 6, and an impulse of 6 as a velocity change of 3.
        pendingForce += force * safeMass;
        break;
    case ForceMode::Impulse:
        pendingVelocityChange += force / safeMass;
        break;
    case ForceMode::VelocityChange:
        pendingVelocityChange += force;
        break;
    }
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    const Vector3 centre = position - Vector3(0.f, upwardsModifier, 0.f);
    // Reach and falloff are measured from the lowered centre, so the modifier affects both.
    const Vector3 offset = transform().position() - centre;
    const float distance = VectorMath::Magnitude(offset);
    if (radius > 0.f && distance > radius) return;
    // With radius 10, distance 4 and force 50, the falloff is 0.6 and the push 30.
    const float falloff = radius > 0.f ? 1.f - distance / radius : 1.f;
    // A body at the very centre is pushed straight up rather than nowhere.
    const Vector3 direction = distance > 1e-5f ? offset / distance : VectorMath::up;
    AddForce(direction * (force * falloff), mode);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().ObjectChanged(gameObject()); }

void Rigidbody::OnDisable() {
    // Existing may give null, and then there is nothing to tell.
    if (PhysicsWorld* physics = PhysicsWorld::Existing()) physics->ObjectChanged(gameObject());
}

} // namespace Engine
