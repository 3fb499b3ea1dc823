#pragma once

#include <cstdint>

namespace Engine {

// The one source of randomness; tests seed it for repeatable runs.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // A whole number from min up to, not including, max (min when max <= min).
    static int Range(int min, int maxExclusive);
    // A number from min to max, both included.
    static float Range(float min, float max);
    // A number from 0 to 1, both included.
    static float value();
};

} // namespace Engine
