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
    // Inverse of yaw * pitch * roll; angles returned in 0..360.
    const float sinPitch = 2.f * (q.w * q.x - q.y * q.z);
    float pitch;
    float yaw;
    float roll;
    if (std::abs(sinPitch) >= 0.9999f) {
        pitch = std::copysign(glm::half_pi<float>(), sinPitch);
        yaw = 2.f * std::atan2(q.y, q.w);
        roll = 0.f;
    } else {
        pitch = std::asin(sinPitch);
        yaw = std::atan2(2.f * (q.w * q.y + q.x * q.z), 1.f - 2.f * (q.x * q.x + q.y * q.y));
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
