/*
 * Rounds in two steps: RoundToEvenWhole picks the whole number while still in double, then
 * Saturate converts it to the integer type. The overload with decimals skips the second step and
 * stays in double throughout.
 */
#include "engine/text/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
template <typename Int> Int Saturate(double rounded) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(rounded)) return 0;
    // As a double the 64-bit maximum reads as 2^63, one past it, hence ">=".
    if (rounded >= static_cast<double>(Limits::max())) return Limits::max();
    // Both range checks must precede the cast, because converting an out-of-range double to an
    // integer is undefined behaviour.
    if (rounded <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Int>(rounded);
}
double RoundToEvenWhole(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1;
    if (fraction < 0.5) return below;
    // For -2.5 the floor is -3 with fraction 0.5; fmod gives -1, so -3 is odd and the result is
    // -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}
} // namespace

std::int64_t Rounding::RoundToEven(double value) {
    return Saturate<std::int64_t>(RoundToEvenWhole(value));
}

std::int32_t Rounding::RoundToEven(float value) {
    return Saturate<std::int32_t>(RoundToEvenWhole(value));
}

double Rounding::RoundToEven(double value, int decimals) {
    constexpr double wholeBeyond = 1e16;
    if (!std::isfinite(value) || std::abs(value) >= wholeBeyond) return value;
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 15));
    return RoundToEvenWhole(value * scale) / scale;
}

} // namespace Engine
