#pragma once

#include <cstdint>
#include <limits>
#include <numbers>

namespace Engine {

// Scalar helpers for game values, in float like the rest of the scene maths.
class Mathf {
public:
    static constexpr float PI = std::numbers::pi_v<float>;
    static constexpr float Deg2Rad = PI / 180.f;
    static constexpr float Rad2Deg = 180.f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float (a subnormal), the floor of Approximately's tolerance.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value) { return Clamp(value, 0.f, 1.f); }

    static float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b as 0..1; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);

    // Equal within a millionth of the larger magnitude, or a few subnormal steps near zero.
    static bool Approximately(float a, float b);

    // Wraps t into 0..length; PingPong goes up to length and back.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Shortest signed difference between two angles in degrees, in -180..180.
    static float DeltaAngle(float current, float target);

    // Critically damped approach to target that never overshoots it; `velocity` carries over
    // between calls. The step is explicit since time belongs to the world's clock.
    static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                            float maxSpeed = Infinity);

    // 1 for zero and positive values, -1 for negative ones.
    static float Sign(float value) { return value >= 0.f ? 1.f : -1.f; }

    // Halves go to the even neighbour; results saturate at the int range, NaN gives 0.
    static std::int32_t RoundToInt(float value);
    static std::int32_t FloorToInt(float value);
    static std::int32_t CeilToInt(float value);
};

} // namespace Engine
