/*
 * Computes clamping, wrapping, stepping and rounding for scalar values. PingPong and DeltaAngle
 * build on Repeat, and the integer conversions end in Rounding::RoundToEven. No state is kept
 * here; the velocity SmoothDamp updates belongs to the caller.
 */
#include "engine/math/Mathf.h"

#include "engine/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Mathf::Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}

int Mathf::Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}

// Also works with a above b: from 20 to 10, the value 15 gives -5 / -10 = 0.5.
float Mathf::InverseLerp(float a, float b, float value) {
    return a == b ? 0.f : Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // The floor lets two zeros pass the strict `<` below.
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Epsilon * 8.f);
    return std::abs(b - a) < tolerance;
}

float Mathf::Repeat(float t, float length) {
    // floor makes a negative t wrap upwards: -30 with length 360 gives -30 + 360 = 330. The clamp
    // catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.f, length);
}

float Mathf::PingPong(float t, float length) {
    return length - std::abs(Repeat(t, length * 2.f) - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(target - current, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    if (deltaTime <= 0.f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    // Polynomial fit of exp(-x), close for the step sizes a frame has.
    const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    // With a capped change this is a nearer goal than target, so maxSpeed limits the pull.
    const float reachable = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = reachable + (change + temp) * decay;
    // True when the output has passed target from the side it started on; dropping the velocity
    // lets the next call start at rest.
    if ((target - current > 0.f) == (output > target)) {
        output = target;
        velocity = 0.f;
    }
    return output;
}

std::int32_t Mathf::RoundToInt(float value) {
    return Rounding::RoundToEven(value);
}

std::int32_t Mathf::FloorToInt(float value) {
    return Rounding::RoundToEven(std::floor(value));
}

std::int32_t Mathf::CeilToInt(float value) {
    return Rounding::RoundToEven(std::ceil(value));
}

} // namespace Engine
