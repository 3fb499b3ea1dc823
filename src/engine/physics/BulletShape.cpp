/*
 * Turns a ColliderShape and an object scale into the Bullet shape that stands for it. Make scales
 * the dimensions into the shape itself, but applies neither the center nor a rotation, so whoever
 * places the shape has to add them.
 */
#include "engine/physics/BulletShape.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Bullet keeps a margin inside convex shapes; thin walls need a thinner one.
constexpr float defaultMargin = 0.04f;
} // namespace

std::unique_ptr<btCollisionShape> BulletShape::Capsule(float radius, float height, int direction) {
    // Bullet measures a capsule between the centres of its end balls: radius 0.5 and height 2 give
    // 1. A height below two radii gives 0, a plain ball.
    const float cylinder = std::max(0.f, height - 2.f * radius);
    switch (direction) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

BulletShape BulletShape::Make(const ColliderShape& source, const Vector3& scale) {
    const Vector3 size = glm::abs(scale);
    BulletShape made;
    switch (source.kind) {
    case ColliderShape::Kind::Box: {
        const Vector3 half = glm::abs(source.size) * size * 0.5f;
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // Half the thinnest half extent, kept between 0.0001 and 0.04: a wall 0.02 thick has a
        // half extent of 0.01 and gets a margin of 0.005.
        box->setMargin(std::min(defaultMargin, std::max(1e-4f, std::min({half.x, half.y, half.z}) * 0.5f)));
        made.shape = std::move(box);
        break;
    }
    case ColliderShape::Kind::Sphere:
        made.shape = std::make_unique<btSphereShape>(source.radius * std::max({size.x, size.y, size.z}));
        break;
    case ColliderShape::Kind::Capsule: {
        const ColliderShape::ScaledCapsule capsule = source.Scaled(scale);
        made.shape = Capsule(capsule.radius, capsule.height, capsule.axis);
        break;
    }
    case ColliderShape::Kind::Mesh: {
        if (!source.triangles || source.triangles->size() < 3) break;
        made.mesh = std::make_unique<btTriangleMesh>();
        const std::vector<Vector3>& corners = *source.triangles;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3)
            made.mesh->addTriangle(ToBullet(corners[i] * scale), ToBullet(corners[i + 1] * scale),
                                   ToBullet(corners[i + 2] * scale));
        // Bullet's shape only points at the triangle mesh, so `made.mesh` must live as long as the
        // shape does.
        made.shape = std::make_unique<btBvhTriangleMeshShape>(made.mesh.get(), true);
        break;
    }
    }
    return made;
}

} // namespace Engine
