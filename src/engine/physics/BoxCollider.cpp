/*
 * Describes a box collider by its unscaled size and center; BulletShape and ColliderTriangles
 * apply the object's scale and drop the size's sign.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::BoxCollider, Engine::Collider, "Engine.BoxCollider") {
    type.Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    shape.center = center;
    shape.size = size;
    return shape;
}

} // namespace Engine
