#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/ColliderShape.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace Engine {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

// A Bullet shape made from a collider's shape at an object scale; a mesh keeps its triangles here.
struct BulletShape {
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;

    // Empty (no shape) for a mesh without triangles.
    static BulletShape Make(const ColliderShape& source, const Vector3& scale);
    // A capsule standing along y, its ends `height` apart.
    static std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int direction = 1);
};

} // namespace Engine
