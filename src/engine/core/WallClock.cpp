/*
 * Gives calendar time from the system clock unless Set has stored a fixed time, which a
 * StaticReset clears again.
 */
#include "engine/core/WallClock.h"

#include "engine/core/StaticResets.h"

#include <ctime>

namespace Engine {

namespace {
std::optional<WallClock::TimePoint>& Fixed() {
    static std::optional<WallClock::TimePoint> fixed;
    return fixed;
}

StaticReset reset{[] { Fixed().reset(); }};
} // namespace

WallClock::TimePoint WallClock::NowUtc() { return Fixed() ? *Fixed() : std::chrono::system_clock::now(); }

std::chrono::seconds WallClock::LocalOffset(TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    // Seconds east of UTC with daylight saving included, so two hours ahead gives 7200.
    return std::chrono::seconds(local.tm_gmtoff);
}

void WallClock::Set(std::optional<TimePoint> fixed) { Fixed() = fixed; }

} // namespace Engine
