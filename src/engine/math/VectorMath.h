#pragma once

#include "engine/math/Vector.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

// Vector helpers over glm. Axes: right (1,0,0), up (0,1,0), forward (0,0,1).
class VectorMath {
public:
    static constexpr Vector3 zero{0.f, 0.f, 0.f};
    static constexpr Vector3 one{1.f, 1.f, 1.f};
    static constexpr Vector3 forward{0.f, 0.f, 1.f};
    static constexpr Vector3 back{0.f, 0.f, -1.f};
    static constexpr Vector3 up{0.f, 1.f, 0.f};
    static constexpr Vector3 down{0.f, -1.f, 0.f};
    static constexpr Vector3 right{1.f, 0.f, 0.f};
    static constexpr Vector3 left{-1.f, 0.f, 0.f};

    template <glm::length_t N> static float Dot(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
        return glm::dot(a, b);
    }
    template <glm::length_t N> static float SqrMagnitude(const glm::vec<N, float>& v) {
        return glm::dot(v, v);
    }
    template <glm::length_t N> static float Magnitude(const glm::vec<N, float>& v) {
        return std::sqrt(SqrMagnitude(v));
    }
    template <glm::length_t N>
    static float Distance(const glm::vec<N, float>& a, const glm::vec<N, float>& b) {
        return Magnitude(b - a);
    }

    // Unit length; vectors too short to have a direction come back as zero instead of NaN.
    template <glm::length_t N> static glm::vec<N, float> Normalized(const glm::vec<N, float>& v) {
        const float length = Magnitude(v);
        return length > minLength ? v / length : glm::vec<N, float>(0.f);
    }

    template <glm::length_t N>
    static glm::vec<N, float> Lerp(const glm::vec<N, float>& a, const glm::vec<N, float>& b, float t) {
        return a + (b - a) * std::clamp(t, 0.f, 1.f);
    }

    // Steps from current towards target by at most maxDistance, never past it.
    template <glm::length_t N>
    static glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target,
                                          float maxDistance) {
        const glm::vec<N, float> toTarget = target - current;
        const float distance = Magnitude(toTarget);
        if (distance <= maxDistance || distance == 0.f) return target;
        return current + toTarget / distance * maxDistance;
    }

    // Unsigned angle in degrees, 0..180; 0 when either vector has no direction.
    template <glm::length_t N>
    static float Angle(const glm::vec<N, float>& from, const glm::vec<N, float>& to) {
        const float lengths = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
        if (lengths < minLengthProduct) return 0.f;
        return AngleFromCosine(Dot(from, to) / lengths);
    }

    static Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
    // Angle from `from` to `to`, signed so that rotating `from` about `axis` by it turns it towards `to`.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // `v` without its part along `normal`; `v` itself when the normal has no direction.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal);

private:
    static constexpr float minLength = 1e-5f;
    static constexpr float minLengthProduct = 1e-15f;
    static float AngleFromCosine(float cosine);
};

} // namespace Engine
