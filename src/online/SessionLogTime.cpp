/*
 * Turns wall clock times into the two texts that session logs use. Both formatters cut the time to
 * whole seconds, split it into calendar fields and print those with fixed widths.
 */
#include "online/SessionLogTime.h"

#include <chrono>
#include <cstdio>

namespace Velmora {

namespace {

struct CalendarTime {
    int year;
    unsigned month, day;
    long hours, minutes, seconds;
};

CalendarTime Split(std::chrono::sys_seconds at) {
    // floor goes to the earlier day even for times before the epoch, so the remainder given to
    // hh_mm_ss is from 0 to 86399 seconds.
    const auto day = std::chrono::floor<std::chrono::days>(at);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{at - day};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            static_cast<long>(clock.hours().count()),
            static_cast<long>(clock.minutes().count()),
            static_cast<long>(clock.seconds().count())};
}

std::chrono::sys_seconds Seconds(Engine::WallClock::TimePoint at) {
    return std::chrono::floor<std::chrono::seconds>(at);
}

} // namespace

std::string SessionLogTime::FormatUtc(Engine::WallClock::TimePoint at) {
    const CalendarTime t = Split(Seconds(at));
    // Hours 0 and 12 both leave 0 and are shown as 12, so 00:05 prints as 12:05 AM and 12:05 as
    // 12:05 PM; hour 13 gives 1.
    const long hour12 = t.hours % 12 == 0 ? 12 : t.hours % 12;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld %s UTC", t.year, t.month, t.day,
                  hour12, t.minutes, t.seconds, t.hours < 12 ? "AM" : "PM");
    return text;
}

std::string SessionLogTime::FormatLocalCompact(Engine::WallClock::TimePoint at) {
    // The offset is added before the split so that the date moves too: 23:30 with an offset of two
    // hours becomes 01:30 on the next day.
    const CalendarTime t = Split(Seconds(at) + Engine::WallClock::LocalOffset(at));
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u%02ld%02ld%02ld", t.year, t.month, t.day, t.hours,
                  t.minutes, t.seconds);
    return text;
}

} // namespace Velmora
