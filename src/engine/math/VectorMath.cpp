/*
 * Turns cosines into degrees, signs angles about an axis and projects onto planes.
 */
#include "engine/math/VectorMath.h"

#include "engine/math/Mathf.h"

namespace Engine {

float VectorMath::AngleFromCosine(float cosine) {
    // Rounding can push a cosine just past 1, where acos gives NaN.
    return std::acos(std::clamp(cosine, -1.f, 1.f)) * Mathf::Rad2Deg;
}

float VectorMath::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.f ? -angle : angle;
}

Vector3 VectorMath::ProjectOnPlane(const Vector3& v, const Vector3& normal) {
    const float normalSqr = SqrMagnitude(normal);
    if (normalSqr < minLengthProduct) return v;
    // Dividing by the squared length lets the normal have another length than 1: (3,4,0) against
    // (0,2,0) leaves (3,0,0).
    return v - normal * (Dot(v, normal) / normalSqr);
}

} // namespace Engine
