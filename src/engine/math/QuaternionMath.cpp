/*
 * Measures, builds and blends rotations. Directions are normalised first, and one too short to
 * have a direction gives the identity or a fallback turn. LookRotation hands an unusable up to
 * FromToRotation, which needs HalfTurnAcross for opposite directions, while RotateTowards measures
 * with Angle and steps with SlerpUnclamped.
 */
#include "engine/math/QuaternionMath.h"

#include "engine/math/Mathf.h"

#include <glm/mat3x3.hpp>

namespace Engine {

namespace {
// As a cosine, this lies about 0.08 degrees from parallel.
constexpr float parallelDot = 1.f - 1e-6f;

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

// Half a turn about some axis across `direction`.
Quaternion HalfTurnAcross(const Vector3& direction) {
    Vector3 axis = VectorMath::Cross(VectorMath::right, direction);
    // A direction along right leaves no cross product, so up takes over: (1,0,0) gives the axis
    // (0,0,-1).
    if (VectorMath::SqrMagnitude(axis) < 1e-6f) axis = VectorMath::Cross(VectorMath::up, direction);
    return glm::angleAxis(Mathf::PI, VectorMath::Normalized(axis));
}
} // namespace

float QuaternionMath::Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 keeps small angles exact where acos of a dot near 1 would not.
    const Quaternion delta = glm::inverse(a) * b;
    const float sine = VectorMath::Magnitude(Vector3(delta.x, delta.y, delta.z));
    // q and -q are the same rotation, so taking |w| keeps the half angle within 0..90 degrees.
    return 2.f * std::atan2(sine, std::abs(delta.w)) * Mathf::Rad2Deg;
}

Quaternion QuaternionMath::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion QuaternionMath::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Negating b picks the shorter way and keeps the weighted sum from cancelling out.
    const Quaternion target = Dot(a, b) < 0.f ? -b : b;
    return glm::normalize(a * (1.f - t) + target * t);
}

Quaternion QuaternionMath::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = VectorMath::Normalized(forward);
    if (z == VectorMath::zero) return IdentityRotation();
    const Vector3 x = VectorMath::Normalized(VectorMath::Cross(up, z));
    if (x == VectorMath::zero) return FromToRotation(VectorMath::forward, z);
    // z and x are perpendicular unit vectors, so y needs no normalising. The order z, x keeps the
    // matrix a proper rotation without mirroring, which quat_cast needs.
    const Vector3 y = VectorMath::Cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion QuaternionMath::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = VectorMath::Normalized(axis);
    if (unit == VectorMath::zero) return IdentityRotation();
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

Quaternion QuaternionMath::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = VectorMath::Normalized(from);
    const Vector3 b = VectorMath::Normalized(to);
    if (a == VectorMath::zero || b == VectorMath::zero) return IdentityRotation();
    const float cosine = VectorMath::Dot(a, b);
    if (cosine >= parallelDot) return IdentityRotation();
    // Opposite directions make both 1 + cosine and the cross product vanish, leaving no axis to
    // turn about.
    if (cosine <= -parallelDot) return HalfTurnAcross(a);
    // Half-way quaternion: (1 + cos, sin * axis) normalised halves the angle.
    const Vector3 axis = VectorMath::Cross(a, b);
    return glm::normalize(Quaternion(1.f + cosine, axis.x, axis.y, axis.z));
}

Quaternion QuaternionMath::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With maxDegrees at 0 or more, this also keeps a zero angle out of the division below. 90
    // degrees apart with 30 allowed gives t = 1/3.
    if (angle <= maxDegrees) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

} // namespace Engine
