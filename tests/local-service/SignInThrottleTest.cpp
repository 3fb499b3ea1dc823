/*
 * Feeds SignInThrottle failures at made-up times and reads back the seconds to wait. Failures
 * count both against the account name, whatever its case, and against the address, each with its
 * own number of free ones.
 */
#include "localservice/SignInThrottle.h"

#include <gtest/gtest.h>

#include <string>

namespace Testing {
namespace {

using Velmora::LocalService::SignInThrottle;

constexpr std::int64_t start = 1'000'000;
constexpr const char* address = "10.0.0.1";

TEST(SignInThrottleTest, FailuresBeyondTheFreeOnesDoubleTheWaitUpToTheLongest) {
    SignInThrottle throttle;
    std::int64_t now = start;
    for (int i = 0; i < SignInThrottle::AccountPolicy.freeFailures; ++i) {
        throttle.RecordFailure("Ada", address, now);
        EXPECT_EQ(throttle.SecondsToWait("ada", address, now), 0) << i;
    }
    // Each failure comes just as the last wait ends. After 256 the doubling would give 512, which
    // the longest wait cuts to 300.
    for (const std::int64_t wait : {1, 2, 4, 8, 16, 32, 64, 128, 256, 300, 300}) {
        throttle.RecordFailure("ada", address, now);
        EXPECT_EQ(throttle.SecondsToWait("ADA", "10.0.0.2", now), wait) << "any spelling, any address";
        now += wait;
        EXPECT_EQ(throttle.SecondsToWait("ada", "10.0.0.2", now), 0);
    }
    EXPECT_EQ(throttle.SecondsToWait("grace", "10.0.0.2", now), 0) << "other accounts are not slowed";
}

TEST(SignInThrottleTest, ASuccessOrAQuietWhileStartsTheCountAgain) {
    SignInThrottle throttle;
    const auto failUntilWaiting = [&](std::int64_t now) {
        // One round more than the free failures, so the last one starts a wait.
        for (int i = 0; i <= SignInThrottle::AccountPolicy.freeFailures; ++i)
            throttle.RecordFailure("ada", address, now);
        return throttle.SecondsToWait("ada", address, now);
    };
    EXPECT_GT(failUntilWaiting(start), 0);
    throttle.RecordSuccess("Ada");
    EXPECT_EQ(throttle.SecondsToWait("ada", address, start), 0);

    EXPECT_GT(failUntilWaiting(start), 0);
    const std::int64_t later = start + SignInThrottle::AccountPolicy.forgetAfter;
    EXPECT_EQ(throttle.SecondsToWait("ada", address, later), 0);
    // Shows that the count itself is gone: added to the old one, this failure would bring a wait.
    throttle.RecordFailure("ada", address, later);
    EXPECT_EQ(throttle.SecondsToWait("ada", address, later), 0) << "the earlier failures are forgotten";
}

TEST(SignInThrottleTest, OneAddressTryingManyNamesIsSlowedToo) {
    SignInThrottle throttle;
    // The names all differ and fresh never failed, so the wait can come only from the address.
    for (int i = 0; i <= SignInThrottle::AddressPolicy.freeFailures; ++i)
        throttle.RecordFailure("name" + std::to_string(i), address, start);
    EXPECT_EQ(throttle.SecondsToWait("fresh", address, start), 1);
    EXPECT_EQ(throttle.SecondsToWait("fresh", "10.0.0.2", start), 0);
}

} // namespace
} // namespace Testing
