/*
 * Sets game time to chosen moments and reads the interpolators' values against it. The float and
 * vector ones are constant objects that work from the current time and a fixed start and duration,
 * while the quaternion one adds up the time passed to each call.
 */
#include "core/FloatInterpolaterer.h"
#include "core/QuaternionInterpolator.h"
#include "core/Vector3Interpolater.h"

#include "engine/math/QuaternionMath.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>

using Engine::Quaternion;
using Engine::Vector3;
using Velmora::Helpers::FloatInterpolaterer;
using Velmora::Helpers::QuaternionInterpolator;
using Velmora::Helpers::Vector3Interpolater;

namespace {

class Interpolators : public Testing::EngineTest {
protected:
    // Moves game time to `seconds` in one frame.
    void AdvanceTo(float seconds) { Step(1, seconds - static_cast<float>(Engine::Time::time())); }
};

// Active includes the start but not the end: true at 10, false at 12. At 11 the fraction is (11 -
// 10) / 2 = 0.5, so the vector's y is 2 and its z is -1.
TEST_F(Interpolators, LinearOverTheIntervalAndHeldOutsideIt) {
    const FloatInterpolaterer value(10, 2, 0, 1);
    const Vector3Interpolater position(10, 2, {0, 0, 0}, {2, 4, -2});
    EXPECT_EQ(value.endTime, 12);
    EXPECT_EQ(value.GetDuration(), 2);

    struct Case {
        float time;
        float expected;
        bool active;
    };
    for (const Case c : {Case{9, 0, false}, Case{10, 0, true}, Case{11, 0.5f, true}, Case{12, 1, false},
                         Case{13, 1, false}}) {
        AdvanceTo(c.time);
        SCOPED_TRACE(c.time);
        EXPECT_FLOAT_EQ(value.CurrentValue(), c.expected);
        EXPECT_EQ(value.isActive(), c.active);
        const Vector3 at = position.CurrentValue();
        EXPECT_FLOAT_EQ(at.y, 4 * c.expected);
        EXPECT_FLOAT_EQ(at.z, -2 * c.expected);
        EXPECT_EQ(position.isActive(), c.active);
    }
}

// With no duration there is no fraction to compute: at the start time itself the value is still 3,
// and past it 7.
TEST_F(Interpolators, ZeroDurationIsNeverActiveAndSwitchesAfterItsStart) {
    const FloatInterpolaterer value(5, 0, 3, 7);
    AdvanceTo(5);
    EXPECT_FALSE(value.isActive());
    EXPECT_EQ(value.CurrentValue(), 3);
    AdvanceTo(5.5f);
    EXPECT_FALSE(value.isActive());
    EXPECT_EQ(value.CurrentValue(), 7);
}

TEST_F(Interpolators, QuaternionStepsByElapsedTimesSpeedAndLogsTheRemainingAngle) {
    AdvanceTo(3);
    const Quaternion finish = Engine::QuaternionMath::AngleAxis(90, {0, 1, 0});
    QuaternionInterpolator turn(Engine::IdentityRotation(), finish, 0.5f);
    EXPECT_EQ(turn.startTime, 3);

    // One second at speed 0.5 gives the fraction 0.5, leaving 45 of the 90 degrees, well over the
    // tolerance of 1. The Lerp call brings the total to 1 + 5 = 6 seconds, a fraction of 3 that is
    // held at 1.
    const Quaternion halfway = turn.Slerp(1.f);
    EXPECT_NEAR(Engine::QuaternionMath::Angle(halfway, finish), 45, 1e-3);
    EXPECT_FALSE(turn.ReachedEnd(halfway, 1));
    EXPECT_NEAR(Engine::QuaternionMath::Angle(turn.Lerp(5.f), finish), 0, 1e-3) << "clamped at the end";
    EXPECT_TRUE(turn.ReachedEnd(finish, 1));
    const auto angleLines =
        std::count_if(logs.Lines().begin(), logs.Lines().end(),
                      [](const Engine::LogLine& line) { return line.text.starts_with("angle "); });
    // The two lines come from the two ReachedEnd calls; Slerp and Lerp add none.
    EXPECT_EQ(angleLines, 2) << "one line per call";
    EXPECT_EQ(turn.timeRotating, 6);
}

} // namespace
