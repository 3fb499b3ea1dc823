#pragma once

#include "engine/core/Transform.h"

namespace Engine {

// Turns a limb of two bones (upper, middle, end: shoulder-elbow-hand, hip-knee-foot) so that its end
// reaches `target`, or points at it fully stretched when it is out of reach. The joint keeps bending
// to the side it already bends to; `pole` (a direction) decides when the limb is straight.
class TwoBoneIK {
public:
    static void Solve(Transform& upper, Transform& middle, const Transform& end, const Vector3& target,
                      const Vector3& pole);
    // The rotation that turns direction `from` onto direction `to` by the shortest way.
    static Quaternion FromTo(const Vector3& from, const Vector3& to);
};

} // namespace Engine
