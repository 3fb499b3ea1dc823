/*
 * Registers the sphere collider with its radius and describes it as a plain shape value, built
 * afresh from the current fields on each call.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::SphereCollider, Engine::Collider, "Engine.SphereCollider") {
    type.Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // Centre and radius go out unscaled.
    shape.center = center;
    shape.radius = radius;
    return shape;
}

} // namespace Engine
