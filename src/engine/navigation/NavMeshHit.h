#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// The nearest point on the navigation mesh found by a sample.
struct NavMeshHit {
    bool hit = false;
    Vector3 position{0.f, 0.f, 0.f};
    float distance = 0.f;
};

} // namespace Engine
