#include "core/QuaternionInterpolator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/QuaternionMath.h"
#include "engine/text/InvariantNumber.h"

#include <algorithm>

namespace Velmora::Helpers {

QuaternionInterpolator::QuaternionInterpolator(const Engine::Quaternion& start,
                                               const Engine::Quaternion& finish, float speed)
    : start(start), finish(finish), startTime(static_cast<float>(Engine::Time::time())), speed(speed) {}

float QuaternionInterpolator::Advance(float deltaTime) {
    timeRotating += deltaTime;
    return std::clamp(timeRotating * speed, 0.f, 1.f);
}

Engine::Quaternion QuaternionInterpolator::Lerp(float deltaTime) {
    return Engine::QuaternionMath::Lerp(start, finish, Advance(deltaTime));
}

Engine::Quaternion QuaternionInterpolator::Slerp(float deltaTime) {
    return Engine::QuaternionMath::Slerp(start, finish, Advance(deltaTime));
}

bool QuaternionInterpolator::ReachedEnd(const Engine::Quaternion& current, float approximation) const {
    const float angle = Engine::QuaternionMath::Angle(current, finish);
    Engine::Log::Info("angle " + Engine::InvariantNumber::Format(angle));
    return angle < approximation;
}

} // namespace Velmora::Helpers
