#pragma once

#include <cstdint>

namespace Engine {

// Rounding of measured values: halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
class Rounding {
public:
    // Results beyond the integer range saturate at its ends; NaN rounds to 0.
    static std::int64_t RoundToEven(double value);
    static std::int32_t RoundToEven(float value);

    // Scales by 10^decimals, rounds and scales back, so the binary value decides: 1.005 (stored just
    // below) gives 1.0. Decimals are clamped to 0..15; values too large to hold a fraction at
    // that scale come back unchanged.
    static double RoundToEven(double value, int decimals);
};

} // namespace Engine
