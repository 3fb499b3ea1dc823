#pragma once

#include "engine/math/Vector.h"

namespace Engine {

// A half-line from `origin` along `direction` (unit length when made by the engine).
struct Ray {
    Vector3 origin{0.f};
    Vector3 direction{0.f, 0.f, 1.f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine
