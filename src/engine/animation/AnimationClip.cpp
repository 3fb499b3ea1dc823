/*
 * Reads a channel's value at a given time by finding the two keys around it and interpolating,
 * with typed wrappers for vectors and rotations.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

namespace {
// Keys store xyzw, while the quaternion constructor takes w first.
Quaternion AsRotation(const glm::vec4& v) { return Quaternion(v.w, v.x, v.y, v.z); }
} // namespace

glm::vec4 AnimationClip::Sample(const Channel& channel, float time) {
    if (channel.values.empty()) return glm::vec4(0.f);
    const auto& times = channel.times;
    if (time <= times.front()) return channel.values.front();
    if (time >= times.back()) return channel.values.back();
    // The checks above leave `time` strictly between the end keys, so both neighbours exist: with
    // keys at 0, 1 and 3, time 2 gives after 2, before 1 and t 0.5.
    const auto after = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const std::size_t before = after - 1;
    const float span = times[after] - times[before];
    const float t = span > 0.f ? (time - times[before]) / span : 0.f;
    if (channel.path != Path::Rotation) return glm::mix(channel.values[before], channel.values[after], t);
    const Quaternion q = glm::slerp(AsRotation(channel.values[before]), AsRotation(channel.values[after]), t);
    return {q.x, q.y, q.z, q.w};
}

Vector3 AnimationClip::SampleVector(const Channel& channel, float time) { return Vector3(Sample(channel, time)); }

Quaternion AnimationClip::SampleRotation(const Channel& channel, float time) {
    // A key held at either end comes back as stored, so unit length is restored here.
    return glm::normalize(AsRotation(Sample(channel, time)));
}

} // namespace Engine
