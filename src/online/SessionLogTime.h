#pragma once

#include "engine/core/WallClock.h"

#include <string>

namespace Velmora {

// The two time stamps of session logs, read from the wall clock.
class SessionLogTime {
public:
    // "yyyy-MM-dd hh:mm:ss tt UTC": 12-hour clock with the AM or PM designator.
    static std::string FormatUtc(Engine::WallClock::TimePoint at);
    // Local time as "yyyyMMddHHmmss".
    static std::string FormatLocalCompact(Engine::WallClock::TimePoint at);
};

} // namespace Velmora
