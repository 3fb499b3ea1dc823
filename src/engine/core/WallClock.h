#pragma once

#include <chrono>
#include <optional>

namespace Engine {

// Calendar time for dates written into records and logs; tests fix it with Set.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint NowUtc();
    // Offset of local time from UTC at `at`, from the machine's time zone.
    static std::chrono::seconds LocalOffset(TimePoint at);
    static void Set(std::optional<TimePoint> fixed);
};

} // namespace Engine
