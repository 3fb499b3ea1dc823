/*
 * Describes a mesh collider by pointing at its own corner list, so the shape must not outlive the
 * collider or a change to the list.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/TypeRegistry.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::MeshCollider, Engine::Collider, "Engine.MeshCollider") {
    type.Field("triangles", &MeshCollider::triangles);
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.center = center;
    shape.triangles = &triangles;
    return shape;
}

} // namespace Engine
