#pragma once

#include "engine/math/Quaternion.h"

namespace Velmora::Helpers {

// A rotation from `start` to `finish` driven by the caller's frame times; `speed` is the share of
// the way covered per second.
class QuaternionInterpolator {
public:
    Engine::Quaternion start = Engine::IdentityRotation();
    Engine::Quaternion finish = Engine::IdentityRotation();
    float startTime = 0;
    float speed = 0;
    float timeRotating = 0;

    QuaternionInterpolator() = default;
    QuaternionInterpolator(const Engine::Quaternion& start, const Engine::Quaternion& finish, float speed);

    // Both advance timeRotating by deltaTime first.
    Engine::Quaternion Lerp(float deltaTime);
    Engine::Quaternion Slerp(float deltaTime);
    // Logs the remaining angle on every call.
    bool ReachedEnd(const Engine::Quaternion& current, float approximation) const;

private:
    float Advance(float deltaTime);
};

} // namespace Velmora::Helpers
