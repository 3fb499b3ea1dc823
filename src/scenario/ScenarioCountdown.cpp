/*
 * Formats the remaining time as minutes and seconds, padding each part separately.
 */
#include "scenario/ScenarioCountdown.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Velmora {

namespace {
std::string TwoDigits(std::int64_t part) {
    const std::string digits = std::to_string(std::llabs(part));
    return (part < 0 ? "-" : "") + std::string(digits.size() < 2 ? 1 : 0, '0') + digits;
}
} // namespace

std::string ScenarioCountdown::Text(double remainingSeconds) {
    const auto wholeSeconds = static_cast<std::int64_t>(std::trunc(remainingSeconds));
    // Integer division truncates and the remainder keeps the sign: 125.9 becomes 125, then 2 and
    // 5, shown as "02:05".
    return TwoDigits(wholeSeconds / 60) + ":" + TwoDigits(wholeSeconds % 60);
}

} // namespace Velmora
