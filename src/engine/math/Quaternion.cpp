#include "engine/math/Quaternion.h"

#include <cmath>

namespace Engine {

Quaternion EulerRotation(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion yaw = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion pitch = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion roll = glm::angleAxis(r.z, Vector3(0, 0, 1));
    return yaw * pitch * roll;
}

Vector3 EulerAngles(const Quaternion& q) {
    // Inverse of yaw * pitch * roll; angles returned in 0..360. Pitch comes from atan2 of the
    // rotated forward axis, which stays exact near straight up or down where asin loses precision.
    const Vector3 forward(2.f * (q.x * q.z + q.w * q.y), 2.f * (q.y * q.z - q.w * q.x),
                          1.f - 2.f * (q.x * q.x + q.y * q.y));
    const float cosPitch = std::sqrt(forward.x * forward.x + forward.z * forward.z);
    const float pitch = std::atan2(-forward.y, cosPitch);
    float yaw;
    float roll;
    if (cosPitch < 1e-4f) {
        // Looking straight up or down, yaw and roll turn about the same axis: all of it goes to yaw.
        yaw = 2.f * std::atan2(q.y, q.w);
        roll = 0.f;
    } else {
        yaw = std::atan2(forward.x, forward.z);
        roll = std::atan2(2.f * (q.w * q.z + q.x * q.y), 1.f - 2.f * (q.x * q.x + q.z * q.z));
    }
    Vector3 degrees = glm::degrees(Vector3(pitch, yaw, roll));
    for (int i = 0; i < 3; ++i) {
        degrees[i] = std::fmod(degrees[i], 360.f);
        if (degrees[i] < 0) degrees[i] += 360.f;
    }
    return degrees;
}

} // namespace Engine
