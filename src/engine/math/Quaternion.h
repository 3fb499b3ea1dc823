#pragma once

#include "engine/math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {

// Rotations; Euler angles are in degrees, applied z, then x, then y (roll, pitch, yaw).
using Quaternion = glm::quat;

inline Quaternion IdentityRotation() { return Quaternion(1.f, 0.f, 0.f, 0.f); }

Quaternion EulerRotation(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& rotation);

} // namespace Engine
