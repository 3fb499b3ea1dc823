/*
 * Bends a two-bone limb in closed form: the law of cosines places the middle joint, then one turn
 * per bone, built by FromTo, carries the limb there. Middle must hang below upper and end below
 * middle, since each turn has to carry the joints after it.
 */
#include "engine/animation/TwoBoneIK.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
constexpr float tiny = 1e-5f;

Vector3 Unit(const Vector3& v, const Vector3& fallback) {
    const float length = glm::length(v);
    return length > tiny ? v / length : fallback;
}
} // namespace

Quaternion TwoBoneIK::FromTo(const Vector3& from, const Vector3& to) {
    const Vector3 a = Unit(from, Vector3(0.f, 0.f, 1.f));
    const Vector3 b = Unit(to, Vector3(0.f, 0.f, 1.f));
    const float cosine = glm::dot(a, b);
    // Here 1 + cosine nears zero and the formula below would have nothing to normalise.
    if (cosine < -1.f + tiny) {
        // Opposite: half a turn about any axis square to both.
        Vector3 axis = glm::cross(Vector3(1.f, 0.f, 0.f), a);
        // The first cross product vanishes when the direction lies along x.
        if (glm::length(axis) < tiny) axis = glm::cross(Vector3(0.f, 1.f, 0.f), a);
        return glm::angleAxis(3.14159265f, glm::normalize(axis));
    }
    const Vector3 axis = glm::cross(a, b);
    // Normalising (1 + cosine, cross product) gives the half-angle quaternion without
    // trigonometry.
    return glm::normalize(Quaternion(1.f + cosine, axis.x, axis.y, axis.z));
}

void TwoBoneIK::Solve(Transform& upper, Transform& middle, const Transform& end, const Vector3& target,
                      const Vector3& pole) {
    const Vector3 a = upper.position();
    const Vector3 b = middle.position();
    const Vector3 c = end.position();
    const float upperLength = glm::length(b - a);
    const float lowerLength = glm::length(c - b);
    if (upperLength < tiny || lowerLength < tiny) return;
    const Vector3 toTarget = target - a;
    const Vector3 direction = Unit(toTarget, Unit(c - a, Vector3(0.f, -1.f, 0.f)));
    // Keeps the triangle solvable and the divisor below above zero: bones of 3 and 2 allow a reach
    // from just over 1 to just under 5.
    const float reach = std::clamp(glm::length(toTarget), std::abs(upperLength - lowerLength) + tiny,
                                   upperLength + lowerLength - tiny);
    // Where the middle joint goes: on the side of the line to the target it is on now.
    Vector3 side = (b - a) - direction * glm::dot(b - a, direction);
    if (glm::length(side) < 1e-3f * upperLength) side = pole - direction * glm::dot(pole, direction);
    // Covers a pole that lies along the line to the target.
    side = Unit(side, Unit(glm::cross(direction, Vector3(1.f, 0.f, 0.f)), Vector3(0.f, 0.f, 1.f)));
    // Bones of 3 and 4 with a reach of 5 give cosine 0.6 and sine 0.8: the joint sits 1.8 along
    // and 2.4 aside.
    const float cosine = std::clamp(
        (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.f * upperLength * reach), -1.f, 1.f);
    const float sine = std::sqrt(std::max(0.f, 1.f - cosine * cosine));
    const Vector3 middleAt = a + upperLength * (cosine * direction + sine * side);
    const Vector3 endAt = a + direction * reach;

    upper.SetRotation(FromTo(b - a, middleAt - a) * upper.rotation());
    // Read again, because turning the upper bone has moved both joints.
    const Vector3 endNow = end.position();
    const Vector3 middleNow = middle.position();
    middle.SetRotation(FromTo(endNow - middleNow, endAt - middleNow) * middle.rotation());
}

} // namespace Engine
