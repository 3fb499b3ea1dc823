#pragma once

#include "engine/math/Vector.h"

namespace Engine {

class Collider;
class Transform;

// Where a cast met a collider: the point and surface normal in world space and the distance along
// the cast. Valid until the collider is destroyed; read it in the frame of the query.
struct RaycastHit {
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    Collider* collider = nullptr;

    Transform& transform() const;
};

} // namespace Engine
