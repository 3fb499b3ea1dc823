/*
 * Checks the vector helpers, with attention to zero vectors, sign conventions and clamping. Signed
 * angles are verified by feeding them to QuaternionMath::AngleAxis, so the two classes must agree
 * on which way a positive angle turns.
 */
#include "engine/math/VectorMath.h"

#include "engine/math/NearVector.h"
#include "engine/math/QuaternionMath.h"

#include <gtest/gtest.h>

using Engine::QuaternionMath;
using Engine::Vector2;
using Engine::Vector3;
using Engine::VectorMath;

// Right, up and forward form a cycle: crossing two neighbours in that order gives the third.
// Swapping the operands flips the sign.
TEST(VectorMath, AxesFollowTheRightHandRule) {
    EXPECT_EQ(VectorMath::Cross(VectorMath::up, VectorMath::forward), VectorMath::right);
    EXPECT_EQ(VectorMath::Cross(VectorMath::right, VectorMath::up), VectorMath::forward);
}

TEST(VectorMath, NormalizesAndLeavesZeroAsZero) {
    EXPECT_TRUE(NearVector(VectorMath::Normalized(Vector3(3.f, 4.f, 0.f)), {0.6f, 0.8f, 0.f}));
    EXPECT_EQ(VectorMath::Normalized(VectorMath::zero), VectorMath::zero);
    // Lengths this small count as zero, as dividing by them would magnify rounding noise.
    EXPECT_EQ(VectorMath::Normalized(Vector3(1e-7f, 0.f, 0.f)), VectorMath::zero);
    EXPECT_EQ(VectorMath::Normalized(Vector2(0.f, -2.f)), Vector2(0.f, -1.f));
    EXPECT_FLOAT_EQ(VectorMath::Distance(Vector3(1.f, 1.f, 1.f), Vector3(1.f, 4.f, 5.f)), 5.f);
}

TEST(VectorMath, MeasuresAnglesInDegrees) {
    // Lengths must not affect the angle, and a zero vector gives 0 rather than NaN.
    struct Case {
        Vector3 from;
        Vector3 to;
        float angle;
    } cases[] = {
        {VectorMath::right, VectorMath::up, 90.f},  {VectorMath::right, VectorMath::left, 180.f},
        {VectorMath::right, {2.f, 0.f, 0.f}, 0.f},  {VectorMath::zero, VectorMath::up, 0.f},
        {{1.f, 1.f, 0.f}, VectorMath::right, 45.f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(VectorMath::Angle(c.from, c.to), c.angle, 1e-3f);
    EXPECT_NEAR(VectorMath::Angle(Vector2(1.f, 0.f), Vector2(0.f, 3.f)), 90.f, 1e-3f);
}

TEST(VectorMath, SignedAngleTurnsFromOntoToAboutTheAxis) {
    const Vector3 pairs[][2] = {
        {VectorMath::right, VectorMath::forward},
        {VectorMath::forward, VectorMath::right},
        {VectorMath::forward, {-1.f, 0.f, -1.f}},
    };
    for (const auto& pair : pairs) {
        const float angle = VectorMath::SignedAngle(pair[0], pair[1], VectorMath::up);
        const Vector3 turned = QuaternionMath::AngleAxis(angle, VectorMath::up) * pair[0];
        // The starting vectors have length 1 and turning keeps it, so the target is normalized
        // before comparing.
        EXPECT_TRUE(NearVector(turned, VectorMath::Normalized(pair[1]))) << angle;
    }
    // A positive turn about up takes forward onto right, so the way from right to forward is
    // negative.
    EXPECT_NEAR(VectorMath::SignedAngle(VectorMath::right, VectorMath::forward, VectorMath::up), -90.f,
                1e-3f);
}

TEST(VectorMath, ProjectsAndMovesWithoutOvershoot) {
    // The normal is not of unit length: the dot product 4 is divided by its squared length 4,
    // which removes exactly (0, 2, 0).
    EXPECT_TRUE(NearVector(VectorMath::ProjectOnPlane({1.f, 2.f, 3.f}, {0.f, 2.f, 0.f}), {1.f, 0.f, 3.f}));
    // A zero normal defines no plane, and the vector comes back unchanged.
    EXPECT_EQ(VectorMath::ProjectOnPlane({1.f, 2.f, 3.f}, VectorMath::zero), Vector3(1.f, 2.f, 3.f));
    EXPECT_TRUE(
        NearVector(VectorMath::MoveTowards(VectorMath::zero, {0.f, 0.f, 10.f}, 4.f), {0.f, 0.f, 4.f}));
    EXPECT_EQ(VectorMath::MoveTowards(VectorMath::zero, VectorMath::up, 4.f), VectorMath::up);
    EXPECT_EQ(VectorMath::Lerp(VectorMath::zero, VectorMath::one, 3.f), VectorMath::one);
}
