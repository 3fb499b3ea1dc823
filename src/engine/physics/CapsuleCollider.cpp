/*
 * Describes a capsule collider; `direction` is passed on unchecked, and ColliderShape::Scaled
 * later clamps it to 0..2, so 5 acts as z.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::CapsuleCollider, Engine::Collider, "Engine.CapsuleCollider") {
    type.Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::Shape() const { return ColliderShape::Capsule(center, radius, height, direction); }

} // namespace Engine
