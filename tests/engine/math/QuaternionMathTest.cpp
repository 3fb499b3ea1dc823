/*
 * Checks rotations mainly by what they do to known directions, because a quaternion and its
 * negation describe the same turn and comparing components would tell them apart. NearVector
 * compares turned vectors, and QuaternionMath::Angle compares whole rotations in degrees. Exact
 * equality is kept for cases that must return the identity or the target itself.
 */
#include "engine/math/QuaternionMath.h"

#include "engine/math/NearVector.h"

#include <gtest/gtest.h>

using Engine::EulerAngles;
using Engine::EulerRotation;
using Engine::IdentityRotation;
using Engine::Quaternion;
using Engine::QuaternionMath;
using Engine::Vector3;
using Engine::VectorMath;

TEST(QuaternionMath, LookingAlongForwardWithUpIsTheIdentity) {
    EXPECT_EQ(QuaternionMath::Angle(QuaternionMath::LookRotation(VectorMath::forward, VectorMath::up),
                                    IdentityRotation()),
              0.f);
    // A zero direction has no heading, so the result is the identity rather than NaN.
    EXPECT_EQ(QuaternionMath::LookRotation(VectorMath::zero), IdentityRotation());
}

TEST(QuaternionMath, LookRotationPointsForwardAlongTheDirection) {
    const Vector3 directions[] = {
        VectorMath::right, VectorMath::back, {1.f, 2.f, 3.f},
        {0.f, -1.f, 1.f},  VectorMath::up,   VectorMath::down,
    };
    // Includes straight up and down, where the default up direction is parallel to the view and
    // cannot fix the roll.
    for (const auto& direction : directions) {
        const Quaternion look = QuaternionMath::LookRotation(direction);
        EXPECT_TRUE(NearVector(look * VectorMath::forward, VectorMath::Normalized(direction)));
        const Vector3 up = look * VectorMath::up;
        EXPECT_NEAR(VectorMath::Dot(up, direction), 0.f, 1e-4f);
        // Skipped for vertical directions: there the turned up vector lies level, so its y is
        // about zero.
        if (VectorMath::Magnitude(VectorMath::Cross(direction, VectorMath::up)) > 0.f) {
            EXPECT_GT(up.y, 0.f) << "up stays on the upper side";
        }
    }
}

TEST(QuaternionMath, EulerAnglesFollowYawRightAndPitchDown) {
    EXPECT_TRUE(NearVector(EulerRotation({0.f, 90.f, 0.f}) * VectorMath::forward, VectorMath::right));
    EXPECT_TRUE(NearVector(EulerRotation({90.f, 0.f, 0.f}) * VectorMath::forward, VectorMath::down));
    EXPECT_TRUE(NearVector(EulerRotation({0.f, 0.f, 90.f}) * VectorMath::right, VectorMath::up));
}

// Compares rotations rather than angles, since several triples describe one rotation. Near a pitch
// of 90 or -90 yaw and roll turn about the same axis, so the cases crowd in on that point.
TEST(QuaternionMath, EulerAnglesRoundTrip) {
    const Vector3 angles[] = {
        {0.f, 0.f, 0.f},      {30.f, 45.f, 60.f},   {10.f, 200.f, 350.f},  {-30.f, -45.f, -60.f},
        {89.5f, 20.f, 30.f},  {89.99f, 20.f, 30.f}, {89.999f, 20.f, 30.f}, {-89.99f, 200.f, 40.f},
        {-89.9f, 120.f, 5.f}, {90.f, 30.f, 0.f},    {270.f, 10.f, 40.f},   {45.f, 0.f, 180.f},
    };
    for (const auto& a : angles) {
        const Quaternion rotation = EulerRotation(a);
        EXPECT_LT(QuaternionMath::Angle(EulerRotation(EulerAngles(rotation)), rotation), 0.01f)
            << a.x << "," << a.y << "," << a.z;
    }
    EXPECT_TRUE(NearVector(EulerAngles(EulerRotation({30.f, 45.f, 60.f})), {30.f, 45.f, 60.f}, 1e-3f));
    // The angles come back in the range from 0 to 360, so -30 returns as 330.
    EXPECT_TRUE(NearVector(EulerAngles(EulerRotation({-30.f, -45.f, -60.f})), {330.f, 315.f, 300.f}, 1e-3f));
}

TEST(QuaternionMath, AngleBetweenRotations) {
    const Quaternion quarter = QuaternionMath::AngleAxis(90.f, VectorMath::up);
    EXPECT_NEAR(QuaternionMath::Angle(IdentityRotation(), QuaternionMath::AngleAxis(30.f, VectorMath::up)),
                30.f, 1e-4f);
    // A turn of 270 degrees is the same as 90 the other way, and Angle reports the smaller one.
    EXPECT_NEAR(QuaternionMath::Angle(IdentityRotation(), QuaternionMath::AngleAxis(270.f, VectorMath::up)),
                90.f, 1e-3f);
    EXPECT_NEAR(QuaternionMath::Angle(quarter, -quarter), 0.f, 1e-5f);
    // For so small a turn the cosine of the half angle rounds to 1 in a float, so an arc cosine
    // alone would report 0.
    EXPECT_NEAR(QuaternionMath::Angle(quarter, quarter * QuaternionMath::AngleAxis(0.01f, VectorMath::right)),
                0.01f, 1e-4f);
    EXPECT_EQ(QuaternionMath::AngleAxis(45.f, VectorMath::zero), IdentityRotation());
}

TEST(QuaternionMath, FromToRotationTurnsOneDirectionOntoAnother) {
    // Opposite directions have a zero cross product, so an axis must be chosen some other way. The
    // pair with length 5 shows that lengths do not matter.
    const Vector3 pairs[][2] = {
        {VectorMath::right, VectorMath::up},   {VectorMath::forward, VectorMath::back},
        {VectorMath::right, VectorMath::left}, {VectorMath::up, {0.f, 5.f, 0.f}},
        {{1.f, 2.f, 3.f}, {-3.f, 0.5f, 2.f}},
    };
    for (const auto& pair : pairs) {
        const Quaternion turn = QuaternionMath::FromToRotation(pair[0], pair[1]);
        EXPECT_TRUE(NearVector(turn * VectorMath::Normalized(pair[0]), VectorMath::Normalized(pair[1])));
    }
    EXPECT_EQ(QuaternionMath::FromToRotation(VectorMath::zero, VectorMath::up), IdentityRotation());
}

TEST(QuaternionMath, InterpolatesAlongTheShorterWay) {
    const Quaternion quarter = QuaternionMath::AngleAxis(90.f, VectorMath::up);
    // Both signs are the same rotation, but the negated one lies on the far side: without flipping
    // its sign the halfway point would be at 135 degrees instead of 45.
    for (const Quaternion& target : {quarter, -quarter}) {
        for (auto blend : {QuaternionMath::Slerp, QuaternionMath::Lerp}) {
            const Quaternion half = blend(IdentityRotation(), target, 0.5f);
            EXPECT_NEAR(QuaternionMath::Angle(IdentityRotation(), half), 45.f, 1e-3f);
            // Blending components shortens the quaternion, here to about 0.92 at halfway, so Lerp
            // has to normalize its result.
            EXPECT_NEAR(glm::length(half), 1.f, 1e-5f);
            // A parameter of 2 is clamped to 1 and ends at the target.
            EXPECT_NEAR(QuaternionMath::Angle(blend(IdentityRotation(), target, 2.f), quarter), 0.f, 1e-3f);
        }
    }
}

TEST(QuaternionMath, RotateTowardsStopsAtTheTarget) {
    const Quaternion quarter = QuaternionMath::AngleAxis(90.f, VectorMath::up);
    EXPECT_NEAR(QuaternionMath::Angle(IdentityRotation(),
                                      QuaternionMath::RotateTowards(IdentityRotation(), quarter, 30.f)),
                30.f, 1e-3f);
    // The step exceeds the 90 degrees left, so the target itself comes back, equal to the last
    // bit.
    EXPECT_EQ(QuaternionMath::RotateTowards(IdentityRotation(), quarter, 120.f), quarter);
    const Quaternion any = EulerRotation({10.f, 20.f, 30.f});
    EXPECT_NEAR(QuaternionMath::Angle(any * QuaternionMath::Inverse(any), IdentityRotation()), 0.f, 1e-3f);
    EXPECT_TRUE(NearVector(QuaternionMath::Rotate(quarter, VectorMath::forward), VectorMath::right));
}
