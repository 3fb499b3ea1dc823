/*
 * Ties a collider's enabled time to its place in the physics world: OnEnable adds it, OnDisable
 * takes it out.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Collider, Engine::Behaviour, "Engine.Collider") {
    type.Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
}

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = GetComponent<Rigidbody>();
    // A disabled body counts as none, so Physics::CollectTriangles then treats the collider as
    // fixed.
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
    // While its World is taken down the physics world may already be gone.
    if (PhysicsWorld* physics = PhysicsWorld::Existing()) physics->Remove(*this);
}

// Defined here, where Collider is a complete type; the hit must hold a collider that still exists.
Transform& RaycastHit::transform() const { return collider->transform(); }

} // namespace Engine
