/*
 * Checks rounding with ties to the even neighbour, both to whole numbers and to a count of
 * decimals. The whole-number forms clamp to the integer range of their input type, while the
 * decimal form stays in floating point.
 */
#include "engine/text/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::Rounding;

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    struct Case {
        // Near 4503599627370496, which is 2 to the power 52, doubles are still half a unit apart
        // below it, so the listed value is an exact tie and goes up to the even side.
        double value;
        std::int64_t rounded;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {1.5, 2},
        {2.49999, 2},
        {2.50001, 3},
        {-2.50001, -3},
        {4503599627370495.5, 4503599627370496},
        {7.0, 7},
        {-0.2, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rounding::RoundToEven(c.value), c.rounded) << c.value;

    for (float value : {2.5f, 3.5f, -2.5f, 0.5f})
        EXPECT_EQ(Rounding::RoundToEven(value), Rounding::RoundToEven(static_cast<double>(value))) << value;
}

TEST(Rounding, SaturatesOutOfRangeAndReadsNaNAsZero) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Rounding::RoundToEven(1e300), INT64_MAX);
    EXPECT_EQ(Rounding::RoundToEven(-inf), INT64_MIN);
    // This literal is stored as 2 to the power 63, one more than the largest 64-bit integer, so it
    // has to be clamped before any conversion.
    EXPECT_EQ(Rounding::RoundToEven(9223372036854775807.0), INT64_MAX);
    EXPECT_EQ(Rounding::RoundToEven(std::nan("")), 0);
    EXPECT_EQ(Rounding::RoundToEven(3e9f), INT32_MAX);
    EXPECT_EQ(Rounding::RoundToEven(-3e9f), INT32_MIN);
    // The largest float below 2 to the power 31, which must come through unclamped.
    EXPECT_EQ(Rounding::RoundToEven(2147483520.f), 2147483520);
    EXPECT_EQ(Rounding::RoundToEven(std::nanf("")), 0);
}

TEST(Rounding, RoundsToDecimalsOnTheScaledBinaryValue) {
    struct Case {
        // 0.125 times 100 is exactly 12.5 and goes to 12, while 37.5 goes to 38. Negative decimals
        // count as none.
        double value;
        int decimals;
        double rounded;
    } cases[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {-0.125, 2, -0.12},  {2.135, 2, 2.13}, // stored below the half
        {1.5, 0, 2.0},    {2.5, 0, 2.0},    {1.23456, 3, 1.235}, {123.456, -1, 123.0},
        {1.005, 2, 1.0},  {1e20, 2, 1e20},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Rounding::RoundToEven(c.value, c.decimals), c.rounded)
            << c.value << " " << c.decimals;
    // NaN stays NaN here, unlike in the whole-number form, where it becomes 0.
    EXPECT_TRUE(std::isnan(Rounding::RoundToEven(std::nan(""), 2)));
}
