/*
 * Pins the edge behaviour of the scalar helpers: rounding of halves, saturation, tolerance,
 * wrapping, clamping and damping. Tables of cases cover the first groups; the damping test feeds
 * results back in, as a frame loop would.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>

using Engine::Mathf;

// Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Values beyond the 32-bit range
// stick at its ends, and NaN gives 0.
TEST(Mathf, RoundsHalvesToEvenAndSaturates) {
    struct Case {
        float value;
        std::int32_t round;
        std::int32_t floor;
        std::int32_t ceil;
    } cases[] = {
        {2.5f, 2, 2, 3},
        {3.5f, 4, 3, 4},
        {-2.5f, -2, -3, -2},
        {-0.5f, 0, -1, 0},
        {1.49f, 1, 1, 2},
        {4.f, 4, 4, 4},
        {3e9f, INT32_MAX, INT32_MAX, INT32_MAX},
        {-3e9f, INT32_MIN, INT32_MIN, INT32_MIN},
        {std::nanf(""), 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
}

// The tolerance is relative: a gap of 0.0005 passes at 1000, yet 0.00001 fails at 1. Near zero a
// tiny absolute floor takes over, between 1e-44 and 1e-40.
TEST(Mathf, ApproximatelyScalesWithMagnitude) {
    struct Case {
        float a;
        float b;
        bool close;
    } cases[] = {
        {1.f, 1.f + 1e-7f, true},  {1.f, 1.00001f, false}, {1000.f, 1000.0005f, true},
        {1000.f, 1000.01f, false}, {0.f, 1e-44f, true},    {0.f, 1e-40f, false},
        {-1.f, 1.f, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.close) << c.a << " " << c.b;
}

// Repeat stays non-negative for negative input: -10 over 360 gives 350. PingPong runs back after
// the length, so 370 gives 350.
TEST(Mathf, WrapsRepeatsAndAngles) {
    struct Case {
        float t;
        float length;
        float repeat;
        float pingPong;
    } cases[] = {
        {370.f, 360.f, 10.f, 350.f}, {-10.f, 360.f, 350.f, 10.f}, {3.f, 2.f, 1.f, 1.f},
        {5.f, 2.f, 1.f, 1.f},        {-1.f, 2.f, 1.f, 1.f},       {4.f, 2.f, 0.f, 0.f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
    }
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.f, 350.f), -20.f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.f, 10.f), 20.f);
    // A half turn comes out as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.f, 180.f), 180.f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(720.f, -30.f), -30.f);
}

TEST(Mathf, InterpolatesWithinBounds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10.f, 20.f, 1.5f), 20.f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10.f, 20.f, 1.5f), 25.f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 15.f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10.f, 20.f, 30.f), 1.f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5.f, 5.f, 5.f), 0.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, 10.f, 3.f), 3.f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.f, -1.f, 3.f), -1.f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Sign(0.f), 1.f);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershoot) {
    float value = 0.f;
    float velocity = 0.f;
    for (int step = 0; step < 200; ++step) {
        // The velocity is updated by the call and must be carried into the next one. 200 steps of
        // 0.02 make 4 seconds, over 13 smoothing times.
        const float next = Mathf::SmoothDamp(value, 10.f, velocity, 0.3f, 0.02f);
        ASSERT_GE(next, value);
        ASSERT_LE(next, 10.f);
        value = next;
    }
    EXPECT_NEAR(value, 10.f, 0.01f);

    velocity = 0.f;
    // The last argument caps the speed: 1 per second over 0.1 seconds allows a move of 0.1.
    EXPECT_LE(Mathf::SmoothDamp(0.f, 100.f, velocity, 0.1f, 0.1f, 1.f), 0.1f + 1e-6f);
    velocity = 5.f;
    // A zero time step must leave both value and velocity alone, without dividing by it.
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(3.f, 10.f, velocity, 0.3f, 0.f), 3.f);
    EXPECT_FLOAT_EQ(velocity, 5.f);
}
