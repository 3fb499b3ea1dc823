#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/VectorMath.h"

namespace Engine {

// Rotation helpers over glm's quaternions (positive angles turn by the right-hand rule). The axes
// keep forward (0,0,1) and up (0,1,0), so LookRotation(forward, up) is the identity. Angles are in
// degrees.
class QuaternionMath {
public:
    // The angle of the rotation taking a to b, 0..180.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

    // Both interpolate along the shorter way round, with t clamped to 0..1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);

    // Turns forward onto `forward` with up as close to `up` as it allows. A zero forward gives the
    // identity; an up along forward is replaced by the shortest turn from forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = VectorMath::up);
    // The identity for an axis without direction.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // The shortest rotation turning `from` onto `to`; the identity when either has no direction.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Turns from `from` towards `to` by at most maxDegrees, never past it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

    static Quaternion Inverse(const Quaternion& rotation) { return glm::inverse(rotation); }
    static Vector3 Rotate(const Quaternion& rotation, const Vector3& v) { return rotation * v; }
};

} // namespace Engine
