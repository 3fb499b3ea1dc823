/*
 * Draws come from one process-wide 64-bit Mersenne Twister, started from a fixed seed and reseeded
 * with it by the registered reset.
 */
#include "engine/core/Random.h"

#include "engine/core/StaticResets.h"

#include <random>

namespace Engine {

namespace {
constexpr std::uint64_t defaultSeed = 0x5eed;

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(defaultSeed);
    return generator;
}

StaticReset reset{[] { Generator().seed(defaultSeed); }};
} // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both its ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * value();
}

float Random::value() {
    // The shift keeps 53 bits; the largest draw and the divisor both round to 2^53 as floats, so 1
    // is reachable.
    return static_cast<float>(Generator()() >> 11) / static_cast<float>((std::uint64_t(1) << 53) - 1);
}

} // namespace Engine
