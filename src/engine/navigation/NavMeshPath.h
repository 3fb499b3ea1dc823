#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path over the navigation mesh: its corners from start to end. A partial path ends at the
// point nearest the target that can be reached.
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    float Length() const;
};

} // namespace Engine
